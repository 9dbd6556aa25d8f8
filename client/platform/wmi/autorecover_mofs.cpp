#include "client/platform/wmi/autorecover_mofs.h"

#include <initializer_list>

namespace corvane {

namespace {

struct MofGroup {
    const char16_t* folder;
    std::initializer_list<const char16_t*> files;
};

// Consecutive files of one folder are grouped; the order is the list's order.
const MofGroup kGroups[] = {
    {u"%windir%\\system32\\wbem\\",
     {u"cimwin32.mof", u"ncprov.mof", u"wmipcima.mof", u"secrcw32.mof", u"system.mof", u"interop.mof",
      u"wmi.mof", u"wmi_tracing.mof", u"scrcons.mof", u"smtpcons.mof", u"wbemcons.mof", u"subscrpt.mof",
      u"win32_printer.mof", u"tcpip.mof", u"mmc.mof", u"ncsi.mof", u"nlasvc.mof", u"tspkg.mof",
      u"hnetcfg.mof", u"services.mof", u"scm.mof", u"mountmgr.mof", u"cli.mof", u"cliegaliases.mof",
      u"krnlprov.mof", u"wmitimep.mof", u"regevent.mof", u"dsprov.mof", u"wmipiprt.mof", u"wmipjobj.mof",
      u"ntevt.mof", u"msi.mof", u"wmipicmp.mof", u"wmipdfs.mof", u"wmipdskq.mof", u"wmipsess.mof",
      u"rsop.mof", u"ppcrsopcompschema.mof", u"ppcrsopuserschema.mof", u"printfilterpipelinesvc.mof",
      u"mstscax.mof", u"mstsc.mof", u"vss.mof", u"vds.mof", u"wscenter.mof", u"newdev.mof"}},
    {u"%windir%\\system32\\",
     {u"restartmanager.mof"}},
    {u"%windir%\\system32\\wbem\\",
     {u"winsat.mof", u"fundisc.mof", u"fdwsd.mof", u"fdssdp.mof", u"umb.mof", u"umbus.mof", u"umpass.mof",
      u"win32_tpm.mof", u"sppwmi.mof", u"schannel.mof", u"rdpendp.mof", u"p2p-mesh.mof", u"p2p-pnrp.mof",
      u"ipsecsvc.mof", u"polstore.mof", u"winipsec.mof", u"l2sechc.mof", u"sstpsvc.mof", u"wininit.mof",
      u"cimdmtf.mof", u"powermeterprovider.mof", u"powerpolicyprovider.mof",
      u"profileassociationprovider.mof", u"lltdio.mof", u"rspndr.mof", u"lltdsvc.mof",
      u"networkitemfactory.mof", u"msv1_0.mof", u"kerberos.mof", u"wdigest.mof", u"bcd.mof", u"ntfs.mof",
      u"setupapi.mof", u"dimsjob.mof", u"wsmauto.mof", u"wsmagent.mof", u"xwizards.mof", u"ipmiprv.mof",
      u"ipmidtrc.mof", u"ipmiptrc.mof", u"microsoft-windows-remote-filesystem.mof", u"whqlprov.mof",
      u"wmiperfclass.mof", u"wmiperfinst.mof", u"scersop.mof", u"winlogon.mof", u"wdacetwprov.mof",
      u"auditrsop.mof", u"sdbus.mof", u"aeinv.mof", u"racwmiprov.mof", u"msiscsi.mof", u"iscsihba.mof",
      u"iscsidsc.mof", u"iscsiprf.mof", u"iscsiwmiv2.mof", u"hbaapi.mof", u"dimsroam.mof",
      u"imapiv2-base.mof", u"imapiv2-filesystemsupport.mof", u"imapiv2-legacyshim.mof",
      u"userstatewmiprovider.mof", u"folderredirectionwmiprovider.mof", u"eaimeapi.mof", u"filetrace.mof",
      u"fdphost.mof", u"fdwnet.mof", u"fdrespub.mof", u"pnpxassoc.mof", u"nshipsec.mof", u"stortrace.mof",
      u"classlog.mof", u"servicemodel.mof", u"servicemodel35.mof", u"mdmsettingsprov.mof", u"netprofm.mof",
      u"nlmcim.mof", u"wsp_sr.mof", u"smbwitnesswmiv2provider.mof", u"wlanhc.mof", u"netttcim.mof",
      u"netdacim.mof", u"netnccim.mof", u"win32_deviceguard.mof", u"refs.mof", u"wcncsvc.mof", u"dscproxy.mof"}},
    {u"%ProgramFiles%\\windows defender\\",
     {u"protectionmanagement.mof"}},
    {u"%windir%\\system32\\wbem\\",
     {u"dnsclientcim.mof", u"msfeedsbs.mof", u"refsv1.mof", u"vpnclientpsprovider.mof"}},
    {u"%windir%\\system32\\",
     {u"psmodulediscoveryprovider.mof"}},
    {u"%windir%\\system32\\wbem\\",
     {u"wudfx02000.mof", u"msdtcwmi.mof", u"nettcpip.mof", u"mpssvc.mof", u"mpsdrv.mof", u"firewallapi.mof",
      u"wfapigp.mof", u"mdmappprov.mof", u"dmwmibridgeprov.mof", u"dmwmibridgeprov1.mof", u"wudfx.mof",
      u"dsctimer.mof", u"mpeval.mof", u"dsccore.mof", u"qmgr.mof", u"dsccoreconfprov.mof", u"sr.mof",
      u"wdacwmiprov.mof", u"npivwmi.mof", u"storagewmi.mof", u"storagewmi_passthru.mof", u"mblctr.mof",
      u"netadaptercim.mof", u"netadaptercimtrace.mof", u"dnsclientpsprovider.mof",
      u"eventtracingmanagement.mof", u"schedprov.mof", u"tsmf.mof", u"fwcfg.mof", u"authfwcfg.mof"}},
    {u"%ProgramFiles%\\windows defender\\",
     {u"clientwmiinstall.mof", u"ammonitoringinstall.mof", u"amstatusinstall.mof"}},
    {u"%windir%\\system32\\wbem\\",
     {u"lsasrv.mof", u"sensorsclassextension.mof", u"appbackgroundtask.mof", u"drvinst.mof", u"umpnpmgr.mof",
      u"msfeeds.mof", u"neteventpacketcapture.mof", u"printmanagementprovider.mof", u"ps_mmagent.mof",
      u"wsp_health.mof", u"msnetimplatform.mof", u"netswitchteam.mof", u"wsp_fs.mof", u"wdf01000.mof",
      u"mispace.mof", u"samsrv.mof", u"qoswmi.mof", u"qoswmitrc.mof", u"wfp.mof",
      u"userprofilewmiprovider.mof", u"userprofileconfigurationwmiprovider.mof", u"nlsvc.mof"}},
    {u"%windir%\\system32\\",
     {u"deliveryoptimizationmiprov.mof"}},
    {u"%windir%\\system32\\wbem\\",
     {u"pcsvdevice.mof", u"wfascim.mof", u"smbwmiv2.mof", u"wlan.mof"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"cimwin32.mfl", u"wmipcima.mfl", u"secrcw32.mfl", u"ncprov.mfl", u"system.mfl", u"interop.mfl",
      u"wmi.mfl", u"subscrpt.mfl", u"scrcons.mfl", u"smtpcons.mfl", u"wbemcons.mfl", u"win32_printer.mfl",
      u"cli.mfl", u"cliegaliases.mfl", u"krnlprov.mfl", u"wmitimep.mfl", u"regevent.mfl", u"dsprov.mfl",
      u"wmipiprt.mfl", u"wmipjobj.mfl", u"ntevt.mfl", u"msi.mfl", u"wmipicmp.mfl", u"wmipdfs.mfl",
      u"wmipdskq.mfl", u"wmipsess.mfl", u"rsop.mfl", u"mstscax.mfl", u"mstsc.mfl", u"vss.mfl", u"vds.mfl",
      u"wscenter.mfl", u"ipmiprv.mfl", u"iscsiprf.mfl", u"iscsidsc.mfl", u"iscsiwmiv2.mfl", u"whqlprov.mfl",
      u"mdmsettingsprov.mfl", u"netttcim.mfl", u"netdacim.mfl", u"netnccim.mfl", u"win32_deviceguard.mfl",
      u"printmanagementprovider.mfl", u"dnsclientpsprovider.mfl", u"dsctimer.mfl", u"mdmappprov.mfl",
      u"sppwmi.mfl", u"netadaptercim.mfl", u"netadaptercimtrace.mfl", u"smbwmiv2.mfl", u"wudfx.mfl"}},
    {u"%ProgramFiles%\\windows defender\\en-us\\",
     {u"protectionmanagement.mfl"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"schedprov.mfl", u"msfeeds.mfl"}},
    {u"%windir%\\system32\\en-us\\",
     {u"psmodulediscoveryprovider.mfl"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"wdacwmiprov.mfl", u"appbackgroundtask.mfl", u"mispace.mfl", u"wsp_sr.mfl", u"filetrace.mfl",
      u"nettcpip.mfl", u"qoswmi.mfl", u"qoswmitrc.mfl", u"aeinv.mfl", u"npivwmi.mfl", u"msdtcwmi.mfl",
      u"msnetimplatform.mfl", u"netswitchteam.mfl", u"nlmcim.mfl", u"mpeval.mfl", u"wininit.mfl",
      u"eventtracingmanagement.mfl", u"wudfx02000.mfl", u"pcsvdevice.mfl", u"racwmiprov.mfl", u"dsccore.mfl",
      u"vpnclientpsprovider.mfl", u"wcncsvc.mfl", u"ps_mmagent.mfl", u"hbaapi.mfl", u"sr.mfl",
      u"smbwitnesswmiv2provider.mfl", u"l2gpstore.mfl", u"wsp_health.mfl", u"storagewmi.mfl",
      u"storagewmi_passthru.mfl", u"neteventpacketcapture.mfl", u"cimdmtf.mfl", u"powermeterprovider.mfl",
      u"powerpolicyprovider.mfl", u"profileassociationprovider.mfl", u"msfeedsbs.mfl", u"wfascim.mfl",
      u"userprofilewmiprovider.mfl", u"userprofileconfigurationwmiprovider.mfl", u"dsccoreconfprov.mfl",
      u"xwizards.mfl", u"folderredirectionwmiprovider.mfl", u"userstatewmiprovider.mfl", u"winlogon.mfl",
      u"wsp_fs.mfl"}},
    {u"%windir%\\system32\\en-us\\",
     {u"restartmanager.mfl"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"dscproxy.mfl", u"wfs.mfl"}},
    {u"%windir%\\system32\\wbem\\",
     {u"wfs.mof"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"microsoft-windows-offlinefiles.mfl"}},
    {u"%windir%\\system32\\wbem\\",
     {u"microsoft-windows-offlinefiles.mof", u"wmp.mof"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"policman.mfl"}},
    {u"%windir%\\system32\\wbem\\",
     {u"policman.mof", u"wpd_ci.mof"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"polprocl.mfl"}},
    {u"%windir%\\system32\\wbem\\",
     {u"polprocl.mof"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"tscfgwmi.mfl"}},
    {u"%windir%\\system32\\wbem\\",
     {u"tsallow.mof", u"tscfgwmi.mof", u"embeddedlockdownwmi.mof"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"netpeerdistcim.mfl"}},
    {u"%windir%\\system32\\wbem\\",
     {u"wpdshext.mof", u"wpdshserviceobj.mof"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"ddp.mfl"}},
    {u"%windir%\\system32\\wbem\\",
     {u"wmpnetwk.mof", u"mswmdm.mof"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"ciwmi.mfl", u"wmpnetwk.mfl", u"offlinefileswmiprovider.mfl",
      u"offlinefileswmiprovider_uninstall.mfl", u"offlinefilesconfigurationwmiprovider.mfl",
      u"offlinefilesconfigurationwmiprovider_uninstall.mfl"}},
    {u"%windir%\\system32\\wbem\\",
     {u"wpdsp.mof"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"rdpshell.mfl", u"rdpinit.mfl", u"embeddedlockdownwmi.mfl"}},
    {u"%windir%\\system32\\wbem\\",
     {u"offlinefileswmiprovider.mof", u"offlinefilesconfigurationwmiprovider.mof", u"ciwmi.mof", u"ddp.mof",
      u"portabledevicewiacompat.mof", u"rdpshell.mof", u"rdpinit.mof", u"wpdmtp.mof",
      u"win32_encryptablevolume.mof", u"bthmtpenum.mof", u"agentwmi.mof", u"microsoft.uev.managedagentwmi.mof"}},
    {u"%windir%\\system32\\wbem\\en-us\\",
     {u"tsallow.mfl"}},
    {u"%windir%\\system32\\wbem\\",
     {u"netpeerdistcim.mof", u"portabledeviceapi.mof", u"portabledevicetypes.mof",
      u"portabledeviceclassextension.mof", u"portabledeviceconnectapi.mof", u"wpdbusenum.mof", u"wpdfs.mof",
      u"wpdcomp.mof", u"microsoft.appv.appvclientwmi.mof", u"dmwmibridgeprov.mof", u"dmwmibridgeprov1.mof",
      u"smbwmiv2.mof"}},
    {u"%ProgramFiles%\\WINDOWS DEFENDER\\",
     {u"PROTECTIONMANAGEMENT.MOF"}},
};

}  // namespace

std::u16string default_autorecover_mofs() {
    std::u16string list;
    for (const auto& group : kGroups) {
        for (const char16_t* file : group.files) {
            list += group.folder;
            list += file;
            list.push_back(u'\0');
        }
    }
    // The list's own end, and one more zero character as the stored value has.
    list.push_back(u'\0');
    list.push_back(u'\0');
    return list;
}

}  // namespace corvane

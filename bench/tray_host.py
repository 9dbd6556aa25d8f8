#!/usr/bin/env python3
"""Starts a system tray on the X display named by DISPLAY (an Xvfb screen
has none) and prints its process id once it owns the screen's tray
selection, so that a program started afterwards finds a tray and docks its
icon there (Qt's tray icon on X11 docks by XEmbed into the owner of
_NET_SYSTEM_TRAY_S<screen>). The tray is Debian's trayer, a small panel at
the screen's bottom left corner; the caller ends it.

usage: tray_host.py <log file>   (exit 1 and a reason on standard error
                                  when no tray could be had)
As a module, tray_owner() gives the window that owns the tray selection of
the default screen, 0 when there is none.
"""
import ctypes
import ctypes.util
import shutil
import subprocess
import sys
import time

xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultScreen.argtypes = [ctypes.c_void_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XGetSelectionOwner.restype = ctypes.c_ulong
xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]


def tray_owner():
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    selection = b"_NET_SYSTEM_TRAY_S%d" % xlib.XDefaultScreen(display)
    owner = xlib.XGetSelectionOwner(display, xlib.XInternAtom(display, selection, 0))
    xlib.XCloseDisplay(display)
    return owner


def start(log_path, timeout=20.0):
    if tray_owner():
        sys.exit("the display already has a tray")
    if shutil.which("trayer") is None:
        sys.exit("no tray host: trayer is not installed (scripts/install-packages trayer)")
    with open(log_path, "w") as log:
        tray = subprocess.Popen(["trayer", "--edge", "bottom", "--align", "left", "--widthtype", "request",
                                 "--height", "26"], stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                start_new_session=True)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if tray.poll() is not None:
            with open(log_path) as log:
                sys.exit(f"trayer ended with {tray.returncode}: {log.read().strip()}")
        if tray_owner():
            return tray.pid
        time.sleep(0.05)
    tray.kill()
    sys.exit(f"trayer did not take the tray selection within {timeout:.0f} s")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    print(start(sys.argv[1]), flush=True)

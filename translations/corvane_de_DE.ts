<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutCorvane</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>Im letzten Monat hinzugefügte Spiele</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>Unterstützte Spiele insgesamt</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Verbindungen diese Woche insgesamt</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Anzahl der Server</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Über Corvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Zulassungsliste aktualisiert!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%1 %2 zur Zulassungsliste hinzugefügt.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Lass deine wichtigen Apps unangetastet</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Laufender Prozess</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Datei suchen</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Aus aktiven Prozessen wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Zur Zulassungsliste hinzufügen</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>Kein Programm</translation>
    </message>
    <message>
        <source>%1 cannot be run, so it cannot go on the allow list.</source>
        <translation>%1 kann nicht ausgeführt werden und darf daher nicht auf die Zulassungsliste.</translation>
    </message>
    <message>
        <source>Select a program or drag &amp; drop it here</source>
        <translation>Programm auswählen oder per Drag &amp; Drop hierher ziehen</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>Programm auswählen</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Lokale Routen bevorzugen</translation>
    </message>
    <message>
        <source>Corvane will give preference to routes from your location</source>
        <translation>Corvane bevorzugt Routen von deinem Standort aus</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>IPv6-Routen bevorzugen</translation>
    </message>
    <message>
        <source>Corvane will give preference to IPv6 routes</source>
        <translation>Corvane bevorzugt IPv6-Routen</translation>
    </message>
    <message>
        <source>Download from Corvane CDN</source>
        <translation>Vom Corvane-CDN herunterladen</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Bestimmten Spielserver verwenden</translation>
    </message>
    <message>
        <source>Tressway® routes</source>
        <translation>Tressway®-Routen</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>TCP-Routen</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>UDP-Routen</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>USA West</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>Nordkalifornien / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>USA Ost</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Nord-Virginia / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>Westeuropa</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Irland / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>Mitteleuropa</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Frankfurt / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>Asien-Pazifik NO</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tokio / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Kapstadt / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Naher Osten</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Bahrain / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>Naher Osten</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>Asien-Pazifik S</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Mumbai / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>Asien-Pazifik SO</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sydney / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Betritt die Arena!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs:&lt;/b&gt; where champions connect!</source>
        <translation>Zeig dein Können beim &lt;b&gt;1. &lt;/b&gt; nationalen &lt;b&gt;Turnier&lt;/b&gt; &lt;br&gt; und &lt;b&gt;kämpfe um Geldpreise.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs:&lt;/b&gt; wo Champions sich verbinden!</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Für dich</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Erfahre, wie du ein Spiel einrichtest.</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>Dieses Spiel hat keine Serverauswahl vom Typ „%1“.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Community-Server</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>Sprache geändert</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Max. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Min. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Fenstergröße geändert</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP-Protokoll</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP-Protokoll</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Das verbindungsorientierte Protokoll bietet zuverlässige Kommunikation mit vielen Funktionen.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Das verbindungslose Echtzeit-Transportprotokoll bietet schnellere Kommunikation, ist aber weniger zuverlässig.</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>Offizielle Website</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Server optimieren</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Abenteuer</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>Battle Royale</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Koop</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horror</translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation>MMORPG</translation>
    </message>
    <message>
        <source>Moba</source>
        <translation>MOBA</translation>
    </message>
    <message>
        <source>Racing</source>
        <translation>Rennspiel</translation>
    </message>
    <message>
        <source>RPG</source>
        <translation>RPG</translation>
    </message>
    <message>
        <source>RTS</source>
        <translation>RTS</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>Sandbox</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>Shooter</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Survival</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Rundenbasiert</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Community-Server</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>So funktioniert’s</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Entdecken und spielen</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Corvane optimization, ensuring better network performance for private games.</source>
        <translation>Spiele auf den besten Community-Servern mit kostenloser Corvane-Optimierung und sorge für eine bessere Netzwerkleistung in privaten Spielen.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z–A</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Nichts entspricht deiner Suche oder deinen Filtern.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Sieh dir andere Optionen an. &lt;a href=&quot;#&quot;&gt;Alle Spiele anzeigen&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Zu den Verbindungen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>Verbindungsdetails von %1</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>Allgemeiner Status</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane-Server</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Spielserver</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Protokoll / Port</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Höchster Ping</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Niedrigster Ping</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Letzter Ping</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Durchschnittlicher Ping</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>Datenverbindung</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>Gesendete Bytes</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>Empfangene Bytes</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>Ping-Verlauf</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>Routendetails</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane-Server</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Spielserver</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi-Internet aktiviert</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Wir nutzen mehrere Verbindungen gleichzeitig, um deine Anwendungen zu optimieren und Unterbrechungen deiner Sitzungen zu vermeiden.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Verbindungsdetails</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>Keine aktiven Verbindungen</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Optimiere für bessere Leistung. Die Daten erscheinen dann hier.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Brauchst du Hilfe? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsWaitingConnection</name>
    <message>
        <source>No active connections</source>
        <translation>Keine aktiven Verbindungen</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Optimiere für bessere Leistung. Die Daten erscheinen dann hier.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Brauchst du Hilfe? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Wo möchtest du den Ping prüfen?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>Wähle aus, welches Spiel und welche Server analysiert werden sollen. Entferne die Haken bei allem, was du nicht brauchst, oder lass alles ausgewählt, um alle verfügbaren Server zu prüfen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 verfügbare Serverregionen</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Spiel wechseln</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Serverregion</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Serverstandorte</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Ping-Messung nicht verfügbar</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Das kann an einem Serverproblem oder einem vorübergehenden Fehler liegen. Bitte versuch es später noch einmal.</translation>
    </message>
</context>
<context>
    <name>CorvaneApp</name>
    <message>
        <source>You were signed in on another device</source>
        <translation>Du wurdest auf einem anderen Gerät angemeldet</translation>
    </message>
</context>
<context>
    <name>CorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>Corvane_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>Taste wählen</translation>
    </message>
</context>
<context>
    <name>Corvane_Page</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Serverprotokoll</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>Proxy wird neu gestartet</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Ausnahmen löschen</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Möchtest du diese Ausnahmen wirklich löschen? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Möchtest du die Einstellungen wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy – NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta – WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Taste wählen</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Funktion nicht verfügbar</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Du musst deinen Computer neu starten</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Entdecke die Netzwerkanalyse</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Kennenlernen</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Ping-Check</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>Was ist das?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Gateway: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Gateway nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Spitze erkannt (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Paketverlust erkannt</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Zeitüberschreitung bei der DNS-Auflösung</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Suche nach Host %1 fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Netzwerkanalyse</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Ergebnis exportieren</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>So funktioniert’s</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Echtzeit-Überwachung</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping für Spiele</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Überwachung gestartet</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Überwachung beendet</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Diagramm erfolgreich aktualisiert.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Diagramm konnte nicht aktualisiert werden. Versuch es noch einmal</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Routendiagramm des Spiels</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Diagramm aktualisieren</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi-Internet aktiviert</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Wir nutzen mehrere Verbindungen gleichzeitig, um deine Anwendungen zu optimieren und Unterbrechungen deiner Sitzungen zu vermeiden.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Geschätzter Ping (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Geschätzter Ping</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane-Server</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>Bereit, dein Spielerlebnis zu verbessern?</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Corvane you have:</source>
        <translation>Du bist hier dank unserer offiziellen Partnerschaft mit Discord. Mit Corvane bekommst du:</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>KI-Routenoptimierung</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>Hab immer die besten Verbindungsrouten, indem automatisch die schnellsten Wege zwischen dir und dem Spielserver priorisiert werden. Für niedrigeren Ping und mehr Stabilität.</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Community-Server</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>Spiele auf privaten Servern der Community – mit optimierten Routen zwischen dir und dem Spielserver.</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>FPS-
Boost</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>Mit intelligenten Anpassungen ändert FPS-Boost erweiterte Systemeinstellungen und gibt Ressourcen frei, um die Spielleistung zu priorisieren – so holt dein PC mehr heraus, als du erwartest.</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Netzwerkanalyse</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>Scanne dein Netzwerk, um Probleme zu erkennen und die Leistung zu analysieren, sieh dir den Ping mehrerer Spielserver nach Region an und überwache die Verbindung zum Server in Echtzeit – mit Latenz, Jitter und Paketverlust.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Multi-Internet</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>Du hast mehr als eine Internetverbindung? Multi-Internet erkennt das beste verfügbare Netzwerk, um Abbrüche und Schwankungen zu vermeiden. Sorge für maximale Stabilität, damit dein Spiel ohne Unterbrechungen läuft!</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic-Shaper</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>Der Traffic-Shaper sorgt dafür, dass sich dein Netzwerk auf optimierte Anwendungen konzentriert, indem er die Bandbreite für andere Aktivitäten begrenzt. Du kannst sogar Ausnahmen hinzufügen, um wichtige Anwendungen von den festgelegten Limits auszunehmen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>Tutorial ansehen</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Die DNS-Server des Systems können nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Lokaler DNS-Server</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>Die DNS-Auflösung funktioniert nicht, überprüfe deine DNS-Konfiguration</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Beim Laden ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Ausnahme hinzufügen</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Wähle Apps, die Geschwindigkeitslimits umgehen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>App.exe hinzufügen</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Keine Ausnahmen hinzugefügt</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Füge Apps hinzu, die Geschwindigkeitslimits umgehen. Die Daten erscheinen dann hier.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Downloads ohne Limit? &lt;a href=&quot;#&quot;&gt; App hinzufügen &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Ausnahmen löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Möchtest du wirklich alle Ausnahmen löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;Überspringen&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;Später fortsetzen&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Erfahre, wie du ein Spiel einrichtest.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Dies ist eine Simulation der Routenkonfiguration. Folge nach dem Tutorial den Anweisungen, um dein Spiel einzurichten.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Tutorial überspringen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>Verwalte deine optimierten Verbindungen</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>Greif schnell auf die Verbindungseinstellungen jedes optimierten Spiels zu. Füge Apps hinzu oder entferne sie und aktiviere oder deaktiviere Optimierungen.</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Wähle das Spiel oder die App zum Optimieren</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>Wenn du auf „Verbindung hinzufügen“ klickst, gelangst du zu unserer Bibliothek. Nutze die Suche oder die Filter, um die Anwendung, die du optimieren möchtest, schnell zu finden.</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>Region oder Server auswählen</translation>
    </message>
    <message>
        <source>This rule defines the Corvane routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>Diese Regel legt fest, welche Corvane-Routen zwischen dir und dem Spielserver verwendet werden. Wähle zwischen dem automatischen Modus (empfohlen) und dem manuellen Modus.</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>Route auswählen</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>Im automatischen Modus wählst du einfach deine Region und wir finden den besten Server für dich. Im manuellen Modus wählst du zuerst eine Region und dann einen Server. Als Entscheidungshilfe wird der Ping jedes Servers angezeigt.</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>Was sind erweiterte Einstellungen?</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>Diese Optionen richten sich an Nutzer mit Netzwerkkenntnissen: Du kannst deine Verbindung anpassen, indem du die Routenpriorität nach Land festlegst, IPv6-Unterstützung aktivierst und Protokolle konfigurierst. Ansonsten sorgen die Standardeinstellungen für optimale Leistung.</translation>
    </message>
    <message>
        <source>Update Corvane routes if needed</source>
        <translation>Corvane-Routen bei Bedarf aktualisieren</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>Hier kannst du alle Routen erneut aktualisieren. Dabei wird dieselbe Analyse und derselbe Ladevorgang wie nach der Anmeldung wiederholt.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Bereit zum Optimieren</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>Wenn du Anwendung und Route ausgewählt hast, klicke auf „Routen anwenden“, um deine Verbindung zu optimieren. Jetzt nur noch das Spiel starten und loslegen!</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>Wenn du die Optimierung beenden möchtest</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>Du kannst die Verbindung jederzeit mit dieser Schaltfläche oder über die Verbindungskarte unter „Startseite“ und „Verbindungen“ deaktivieren. Danach läuft deine Verbindung zu den Spielservern wieder über die Standardeinstellungen deines Internetanbieters.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Erfahre, wie du eine Route konfigurierst</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Schritt für Schritt starten</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Du hast das Tutorial noch nicht abgeschlossen</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;Tutorial fortsetzen&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>All regions</source>
        <translation>Alle Regionen</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Ozeanien</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>Region oder Server wählen</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Routen erfolgreich angewendet!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Starte das Spiel und genieße eine stabile Verbindung.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Einstellungen erfolgreich zurückgesetzt.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Routen erfolgreich deaktiviert.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>App-Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Dadurch werden die Routeneinstellungen dieser Anwendung zurückgesetzt und alle angewendeten Routen und erweiterten Konfigurationen gelöscht.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Möchtest du fortfahren? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Ja, zurücksetzen</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Routen anwenden</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Wähle zuerst eine Region oder einen Server.</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>Server nicht verfügbar</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>Wähle einen anderen Server, um dein Spielerlebnis zu verbessern</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Nicht das, was du erwartet hast? &lt;a href=&quot;#&quot;&gt; Hilfe-Center &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Noch keine Spielroute</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Wähle eine Route, um dein Spielerlebnis zu verbessern. Das Diagramm erscheint dann hier.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Brauchst du Hilfe? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Routen erfolgreich optimiert.</translation>
    </message>
</context>
<context>
    <name>GamePageHeader</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Wähle den Kontinent oder die Region, die dem Spielserver am nächsten liegt, um die beste Leistung zu erzielen.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Verbindungs- und Hardware-Leistungsdaten anzeigen</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Aktiviere das Spiel-Overlay, um beim Spielen Echtzeit-Ping und Hardware-Leistungswerte direkt auf dem Bildschirm zu sehen. Behalte Verbindungsgeschwindigkeit und Systemauslastung im Blick, ohne das Spiel zu verlassen.</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Deaktiviert die Optimierung. Kann zu einem Verbindungsabbruch führen.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>Server nicht verfügbar</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server nicht verfügbar</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Anmeldung umleiten</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Neu optimieren</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Alle Routen neu optimieren</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Möchtest du wirklich alle Routen neu optimieren? Das kann einige Sekunden dauern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Ja, neu optimieren</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Spiel anfragen</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>Suche nach einem Spiel, einer Kategorie oder einem Thema</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Nicht gefunden, was du suchst? &lt;a href=&quot;#&quot;&gt; Spiel anfragen &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>%1 deaktivieren</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 Ergebnisse</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Nach einem Spiel suchen</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>„%1“ wurde nicht gefunden. Für dieses Spiel ist die Ping-Messung derzeit möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Ping-Messung nicht verfügbar</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Das kann an einem Serverproblem oder einem vorübergehenden Fehler liegen. Bitte versuch es später noch einmal.</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Alle Programme</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice-Chat</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>Automatisch mit Windows starten</translation>
    </message>
    <message>
        <source>Corvane will start automatically with Windows</source>
        <translation>Corvane startet automatisch mit Windows</translation>
    </message>
    <message>
        <source>Activate when starting Corvane</source>
        <translation>Beim Start von Corvane aktivieren</translation>
    </message>
    <message>
        <source>Corvane will be activated automatically when started</source>
        <translation>Corvane wird beim Start automatisch aktiviert</translation>
    </message>
    <message>
        <source>Minimize Corvane to tray on close</source>
        <translation>Corvane beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>When I click close, Corvane will be running in the background in the tray</source>
        <translation>Wenn ich auf Schließen klicke, läuft Corvane im Hintergrund im Infobereich weiter</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Corvane</source>
        <translation>Benachrichtigung anzeigen, wenn eine Anwendung über Corvane verbunden ist</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Corvane, is started, a notification will be displayed via Windows</source>
        <translation>Wenn eine Anwendung mit einer aktiven Route in Corvane gestartet wird, erscheint eine Windows-Benachrichtigung</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>Verkürzt die Reaktionszeit zwischen Tastenanschlägen über Einstellungen des Betriebssystems.</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>Tastenkürzel zum Beenden aller Verbindungen</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>Beim Drücken des Tastenkürzels werden aktive Spielverbindungen im Vordergrund sofort unterbrochen</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>Einstellungen wiederhergestellt!</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>Die Nutzungseinstellungen wurden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>Die Routeneinstellungen wurden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>Nutzungseinstellungen</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Überwachung der Hardwaredaten</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>Verfolgt die Leistung von CPU, GPU und RAM deines Systems in Echtzeit. Wenn deaktiviert, kannst du die Overlay-Funktion nicht nutzen.</translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation>Routeneinstellungen</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>Genauigkeit der Routenoptimierung</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>Protokolle für die Routenanalyse</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Netzwerkprotokoll</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP/TCP</source>
        <translation>UDP/TCP</translation>
    </message>
    <message>
        <source>IP version</source>
        <translation>IP-Version</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv4/IPv6</source>
        <translation>IPv4/IPv6</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>Echtzeit-Optimierung</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>Berechnet in Echtzeit die besten Routen für deine Verbindung. Stellt sicher, dass immer die beste Route verwendet wird</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Intelligente Optimierung</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>Analysiert nur die Routen, die für deine Verbindung effizient sein können</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>QoS mit hoher Priorität aktivieren</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Corvane will have better performance due to traffic control</source>
        <translation>Mit aktiviertem QoS erzielen Anwendungen, die Corvane nutzen, dank Traffic-Steuerung eine bessere Leistung</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>Doppelte Routen erlauben</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>Ermöglicht das Senden von Paketen an den Zielserver über zwei Routen gleichzeitig und optimiert so die Datenübertragung</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>Hohe UDP-Ports aktivieren</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>Hohe UDP-Ports verwenden, nützlich in NAT-/Firewall-Umgebungen</translation>
    </message>
    <message>
        <source>Packets redirection method</source>
        <translation>Methode zur Paketumleitung</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy – NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta – WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Windows-Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>Diese Option setzt die Einstellungen von Network Shell und IPConfig auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Netzwerkeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>Nutzungs</translation>
    </message>
    <message>
        <source>route</source>
        <translation>Routen</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>%1einstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>Möchtest du die %1einstellungen wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>Ja, wiederherstellen</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Deine Internetverbindung wird kurz neu gestartet, um diese Änderungen zu übernehmen. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Ja, zurücksetzen</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>Einstellungen zurückgesetzt!</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing the window quits Corvane</source>
        <translation>Dieser Desktop hat keinen Infobereich: Schließen des Fensters beendet Corvane</translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation>%1%2MHz</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Auslastung</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Brauchst du Hilfe? Über diese Kanäle erhältst du Support.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Mit dem Support sprechen</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Tritt der Community bei</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>Entdecke Tutorials, die dein Spielerlebnis verbessern.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Erhalte die Hilfe, die du brauchst, von unserem engagierten Support-Team.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Tritt unserem Discord-Server bei und erhalte Support in Echtzeit sowie Hilfe von unserer Gaming-Community.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Frühere Ping-Ergebnisse</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Letztes Ergebnis </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Hardware-Informationen</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Zu den allgemeinen Einstellungen</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>Zuletzt hinzugefügte Spiele</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>Tastenkürzel {%1, %2} konnte nicht neu zugewiesen werden, GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Tastenkürzel-Fehler</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>Du hast einen </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>seltenen Gegenstand erhalten!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>ist im Spiel an deiner Seite!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Einlösen</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Öffnen und nachsehen</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Netzwerkpriorität festgelegt!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Deine Verbindungen wurden wie ausgewählt priorisiert. Multi-Internet ist aktiv.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Netzwerkpriorität konnte nicht festgelegt werden!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Bitte überprüfe deine Konfiguration und versuch es erneut.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Reihenfolge der Netzwerkpriorität festlegen</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Anbieter:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>Schnittstellen-IPv4:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Unterstützt nur IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Öffentliche IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Öffentliche IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Unterstützt nur IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Wähle für jedes Netzwerk eine Priorität.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Daten der letzten Sitzung</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Verbindung bewerten</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Niedrigster Ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Durchschnittlicher Ping</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Durchschnittlicher Jitter</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Noch keine Verbindungen</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Sieh dir hier die Daten deiner letzten Sitzung an und bewerte ihre Qualität.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Bereit zum Optimieren? &lt;a href=&quot;#&quot;&gt; Verbindung hinzufügen &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Suche nach Updates … </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Ozeanien</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Routen werden analysiert</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Du hast eine neue Nachricht</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 neue %2</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Alle Regionen</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Ozeanien</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>EINE KI-GESTÜTZTE</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>PLATTFORM ZUR</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>SPIELOPTIMIERUNG</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>Ungültige E-Mail-Adresse oder ungültiges Passwort</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account</source>
        <translation>Bitte melde dich unter %1 an, um dein Konto zu aktivieren</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>Bitte bestätige deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>Du kannst an diesem geschlossenen Betatest nicht teilnehmen</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>Interner Fehler: </translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>Unbekannter Fehler: </translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>E-Mail-Adresse darf nicht leer sein</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Passwort darf nicht leer sein</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Deine Discord-Anmeldung muss bestätigt werden!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Corvane portal</source>
        <translation>Zum Corvane-Portal</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Weiter mit Discord</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>Aufgezeichnete Protokolle</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Zeitstempel | Ereignisse</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>Server entfernt</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Your change could not be saved</source>
        <translation>Deine Änderung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>Zurücksetzen läuft, bitte warten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>Die Netzwerkkonfiguration wurde zurückgesetzt. Starte den Computer neu, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>Netzwerkkonfiguration zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Fenster wiederherstellen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.

Continue?</source>
        <translation>Die Netzwerkverbindungen der über den Proxy geleiteten Anwendung werden geschlossen.

Fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>Dieses Konto wurde gerade auf einem anderen Gerät angemeldet</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>Mit demselben Konto kannst du dich immer nur auf einem Gerät gleichzeitig anmelden.</translation>
    </message>
    <message>
        <source>If you share a subscription with other members, use your own account. If you have none, ask the subscription&apos;s owner to register one for you.</source>
        <translation>Wenn du ein Abo mit anderen teilst, verwende dein eigenes Konto. Wenn du keins hast, bitte den Inhaber des Abos, eins für dich zu registrieren.</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>Mehr dazu hier</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>OK, schließen</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Das Netzwerk konnte mit keiner der verfügbaren Methoden ermittelt werden</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Kontakt aufnehmen</translation>
    </message>
    <message>
        <source>Corvane may work improperly. Please contact the support.</source>
        <translation>Corvane funktioniert möglicherweise nicht richtig. Bitte wende dich an den Support.</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Verbindungsregeln wurden aktualisiert</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Wir haben unsere Netzwerkregionen für Asien und Ozeanien aktualisiert.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Mit der Einführung von Ozeanien müssen bestehende Regeln eventuell aktualisiert werden. Du hast derzeit Verbindungsregeln mit Asien. Möchtest du sie ändern?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Zu Ozeanien wechseln</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Asien beibehalten</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Die Einstellungen wurden nicht gespeichert. Möchtest du die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Ja, verlassen</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>DEIN </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>GAMING</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation>-ERLEBNIS</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>OPTIMIERT</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Unsere &lt;b&gt;KI-optimierte Technologie&lt;/b&gt; sorgt für eine stabile Verbindung.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>ZEIT, DEINE VERBINDUNG
AUF DAS</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>NÄCHSTE LEVEL ZU BRINGEN!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Über &lt;b&gt;2000 Titel&lt;/b&gt; warten darauf, &lt;br&gt;online gespielt zu werden – mit &lt;b&gt;Qualität&lt;/b&gt;&lt;br&gt; und &lt;b&gt;schneller&lt;/b&gt; Verbindung.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>WARUM HAST DU DICH FÜR UNS ENTSCHIEDEN,&lt;br&gt; UM DEIN &lt;b&gt;SPIELERLEBNIS&lt;/b&gt; ZU VERBESSERN?</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>Niedrige FPS, ruckelndes Gameplay</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Serverrouten lassen sich nicht optimieren</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>System bremst die Leistung aus</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Hoher Ping, langsame Reaktion</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Server mit der niedrigsten Latenz schwer zu finden</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Instabile Verbindung oder Schwankungen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>Später ansehen</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>In-Game-Overlay anwenden</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>„Windows-Leistungsindikatoren deaktivieren“ ist derzeit aktiviert</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>Um das In-Game-Overlay anzuwenden, muss diese Option im FPS-Boost deaktiviert werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>Dorthin wechseln</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Routen erfolgreich angewendet!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Starte das Spiel und genieße eine stabile Verbindung.</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>Routen konnten nicht angewendet werden</translation>
    </message>
    <message>
        <source>Choose a region or server for the game and try again.</source>
        <translation>Wähle eine Region oder einen Server für das Spiel und versuch es erneut.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Routen anwenden</translation>
    </message>
    <message>
        <source>The Corvane proxy is currently disabled</source>
        <translation>Der Corvane-Proxy ist derzeit deaktiviert</translation>
    </message>
    <message>
        <source>To optimize this connection, the Corvane proxy must be enabled.</source>
        <translation>Um diese Verbindung zu optimieren, muss der Corvane-Proxy aktiviert sein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Aktivieren und Routen anwenden</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>Server nicht verfügbar</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>Wähle einen anderen Server, um %1 weiter zu optimieren</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>Region oder Server wählen</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Was ist der Unterschied?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Mehr erfahren </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>Keine Route zum Testserver</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>Multi-Internet</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Netzwerkprioritäten geändert</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Deine Internetverbindung wird kurz getrennt, damit die Änderungen wirksam werden.
Wenn du sie jetzt nicht anwendest, werden die Einstellungen beim nächsten Neustart deines PCs wirksam.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Mach ich später</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Ja, Verbindungen neu starten</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>Netzwerkpriorität festgelegt!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Deine Verbindungen wurden wie ausgewählt priorisiert. Multi-Internet ist aktiv.</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Netzwerke aktualisiert</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Alle für Multi-Internet verfügbaren Netzwerke wurden aufgelistet.</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Nutze mehrere Verbindungen gleichzeitig, um deine Anwendungen zu optimieren und Unterbrechungen deiner Sitzungen zu vermeiden.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Netzwerke aktualisieren</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Prüfe, ob neue Netzwerke verfügbar sind.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>Multi-Internet wird in „Legacy – NDIS“ nicht unterstützt</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Verbindungen werden erkannt</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Klicke, um Multi-Internet einzuschalten</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Das dauert nur ein paar Sekunden … </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Nutze gleichzeitige Verbindungen. Ideal für Nutzer mit mehr als einem Anbieter.</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>Wechsle unter &lt;a href=&quot;settings&quot;&gt;Methode zur Paketumleitung&lt;/a&gt; (Allgemeine Einstellungen) zu „Beta – WFP“, um Multi-Internet zu nutzen.</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Anbieter:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>Schnittstellen-IPv4:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Unterstützt nur IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Öffentliche IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Öffentliche IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Unterstützt nur IPv4</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Achtung:</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>Für eine stabile Verbindung musst du mindestens zwei aktive Internetdienste auswählen.</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>Du kannst auch nur die Netzwerkschnittstellen auswählen, die du nutzen möchtest.</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>Mit nur einem Internetdienst verbessert sich die Stabilität nicht.</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>Alle ausgewählten Netzwerkschnittstellen verbrauchen Datenvolumen.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Diese Funktion ist auf deinem System blockiert</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane konnte nicht auf die Systemressourcen zugreifen, die für diese Funktion nötig sind.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Willst du wissen, woran das liegen könnte? &lt;a href=&apos;#&apos;&gt;Mögliche Lösungen ansehen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No usable network interface was found.</source>
        <translation>Es wurde keine nutzbare Netzwerkschnittstelle gefunden.</translation>
    </message>
    <message>
        <source>No usable network interface found</source>
        <translation>Keine nutzbare Netzwerkschnittstelle gefunden</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network connections reaches the internet. Connect one and refresh the networks.</source>
        <translation>Keine Netzwerkverbindung dieses Computers erreicht das Internet. Verbinde eine und aktualisiere die Netzwerke.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Warum ist diese Funktion nicht verfügbar?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>Etwas auf deinem System hindert Corvane daran, sie auszuführen.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Mögliche Ursachen:</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Was du versuchen kannst:</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Wenn der Fehler weiterhin auftritt, bitte</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>unseren Support kontaktieren</translation>
    </message>
    <message>
        <source>The packet driver is not set up: Corvane&apos;s data folder has no system/devices/nfcorvan entry</source>
        <translation>Der Pakettreiber ist nicht eingerichtet: Im Datenordner von Corvane fehlt der Eintrag system/devices/nfcorvan</translation>
    </message>
    <message>
        <source>Corvane lacks the network administration capability (CAP_NET_ADMIN) it needs to set the driver up</source>
        <translation>Corvane fehlt die Berechtigung zur Netzwerkverwaltung (CAP_NET_ADMIN), die zum Einrichten des Treibers nötig ist</translation>
    </message>
    <message>
        <source>iptables or its NFQUEUE target is not available</source>
        <translation>iptables oder sein NFQUEUE-Ziel ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Create the entry system/devices/nfcorvan in Corvane&apos;s data folder</source>
        <translation>Lege den Eintrag system/devices/nfcorvan im Datenordner von Corvane an</translation>
    </message>
    <message>
        <source>Run Corvane as root in a network namespace of its own, for example with ip netns exec</source>
        <translation>Starte Corvane als root in einem eigenen Netzwerk-Namespace, zum Beispiel mit ip netns exec</translation>
    </message>
    <message>
        <source>Start Corvane with --logging and read the NetFilter lines of client.log</source>
        <translation>Starte Corvane mit --logging und lies die NetFilter-Zeilen in client.log</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Corvane ON</source>
        <translation>Corvane AN</translation>
    </message>
    <message>
        <source>Corvane OFF</source>
        <translation>Corvane AUS</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Nicht gefunden, was du suchst? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Spiel anfragen &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Alle Beiträge ansehen</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Jetzt ansehen!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Du hast eine neue Nachricht</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 neue %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Bereit zum Optimieren?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Füge ein Spiel oder eine App hinzu und sichere dir die beste Verbindungsroute.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation>—— ms</translation>
    </message>
    <message>
        <source>GPU %1%</source>
        <translation>GPU %1%</translation>
    </message>
    <message>
        <source>CPU %1%</source>
        <translation>CPU %1%</translation>
    </message>
    <message>
        <source>—— FPS</source>
        <translation>—— FPS</translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>PC-Boost</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>System-Optimierungen</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>RAM-Bereinigung</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Leistungsverbesserungen für das System</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Hohe Leistung</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Regions-Pingtest fehlgeschlagen</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Regions-Pingtest abgeschlossen</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Ping für ausgewählte Spielregionen wird ermittelt</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Das kann an einem Netzwerkproblem oder einem vorübergehenden Fehler liegen.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Ergebnisse des Regions-Pings ansehen.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Das dauert nur ein paar Sekunden …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ergebnisse ansehen</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Pingtest wiederholen</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Ping des Spiels prüfen</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Sieh dir den Ping mehrerer Spielserver für die gewählte Region an.</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Verlauf ansehen</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Spiel für den Pingtest wählen</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Beste Server</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Schlechteste Server</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Serverregion (A–Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Serverregion (Z–A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Höchster Ping</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Niedrigster Ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Durchschnittlicher Ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Server reagiert nicht</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Serverkommunikation für diese Region nicht verfügbar</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Noch kein Ping geprüft</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Corvane. Data will appear here.</source>
        <translation>Prüfe die Latenz des Spiels ohne Corvane. Die Daten erscheinen dann hier.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Leistung testen? &lt;a href=&quot;#&quot;&gt;Spiel für den Pingtest wählen&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>Bewerte deine Verbindung</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Hilf uns, deine Wahl zu verstehen! Nenn uns deine Gründe. Dein Feedback ist wichtig!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Kommentar entfernen</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Kommentar hinzufügen</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Weitere Details</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>Meine Daten</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Internetanbieter</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Mein Partnerlink</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Link in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Möchtest du dich wirklich abmelden? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Setze dein Passwort zurück</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>Das Passwort, das du erhalten hast, ist vorläufig. Bitte setze es jetzt zurück.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Dein Passwort muss Folgendes enthalten:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Mindestens 8 Zeichen</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Mindestens eine Zahl</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Mindestens ein Sonderzeichen</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Mindestens einen Kleinbuchstaben</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Mindestens einen Großbuchstaben</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Hoppla, da ist etwas schiefgelaufen!&lt;/b&gt; Bitte versuch es erneut. Wenn das Problem weiterhin besteht, wende dich an den Support.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Bestätigen und anmelden</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>Suche nach Updates … </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Proxy-Regeldatei überprüfen</translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Warum ist diese Funktion nicht verfügbar?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>Etwas auf deinem System hindert Corvane daran, sie auszuführen.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Mögliche Ursachen:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Fehlende Administratorrechte</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Antivirenprogramm, Firewall oder andere Sicherheitssoftware blockiert den Zugriff</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Was du versuchen kannst:</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Einstellungen von Antivirenprogramm und Firewall prüfen</translation>
    </message>
    <message>
        <source>Running in a container or user namespace, which never has the machine&apos;s CAP_SYS_NICE</source>
        <translation>Ausführung in einem Container oder User-Namespace, der nie CAP_SYS_NICE des Rechners hat</translation>
    </message>
    <message>
        <source>Run Corvane as root, or give it CAP_SYS_NICE: freeing other programs&apos; memory needs it</source>
        <translation>Corvane als root starten oder ihm CAP_SYS_NICE geben: Das Freigeben des Speichers anderer Programme braucht es</translation>
    </message>
    <message>
        <source>Run Corvane outside a container or user namespace</source>
        <translation>Corvane außerhalb eines Containers oder User-Namespace starten</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Diese Funktion ist auf deinem System blockiert</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane konnte nicht auf die Systemressourcen zugreifen, die für diese Funktion nötig sind.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Willst du wissen, woran das liegen könnte? &lt;a href=&apos;#&apos;&gt;Mögliche Lösungen ansehen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Zulassungsliste</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Diese Apps nicht bereinigen</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Keine Ausnahmen hinzugefügt</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Lass deine wichtigen Apps unangetastet</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Möchtest du eine bestimmte App nicht bereinigen? &lt;a href=&apos;#&apos;&gt;App hinzufügen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>Zulassungsliste aktualisiert!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1 wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Arbeitsspeicher erfolgreich bereinigt</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>%1 GB RAM sind jetzt frei.</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>RAM-Bereinigung</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Steigere die Systemleistung, indem du unnötigen Arbeitsspeicher freigibst.&lt;br&gt;Nützlich nach längerer Nutzung oder wenn mehrere Apps laufen.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Bereinigung nötig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>%1 GB gesamt</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>Arbeitsspeicher konnte nicht bereinigt werden</translation>
    </message>
    <message>
        <source>No memory could be freed on this system.</source>
        <translation>Auf diesem System konnte kein Arbeitsspeicher freigegeben werden.</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>%1 MB RAM sind jetzt frei.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Serverüberwachung</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Verfolge die Ping-Schwankungen deiner Verbindung in Echtzeit.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP-Adresse </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Protokolle ansehen</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Alle Messwerte</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | Sekunden</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Überwachung deaktiviert</translation>
    </message>
    <message>
        <source>Measure your connection without Corvane. Data will appear.</source>
        <translation>Miss deine Verbindung ohne Corvane. Die Daten erscheinen dann hier.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>Ping-Verlauf der Server ansehen? &lt;a href=&quot;#&quot;&gt; Aktivieren&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Server hinzufügen</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (Standard)</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Insert Host or Server IP</source>
        <translation>Host oder Server-IP eingeben</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Dieser Host wird bereits überwacht.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Versuch es mit einem anderen Host oder einer anderen IP-Adresse. &lt;a href=&quot;#&quot;&gt;Erneut versuchen&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Ozeanien</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Automatische Serverauswahl</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Corvane wählt dynamisch die effizientesten Routen für deine Verbindung und optimiert sie anhand der Spielregion – global oder auf Kontinentebene.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Für geringere Latenz und mehr Stabilität, ohne den Standort des Spielservers kennen zu müssen.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Manuelle Serverauswahl</translation>
    </message>
    <message>
        <source>You select the Corvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Du wählst den Corvane-Server, der dem Spielserver am nächsten liegt, um deine Verbindung zu optimieren und die Latenz möglicherweise zu senken.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Für geringere Latenz und mehr Stabilität oder um durch Auswahl eines nahegelegenen Servers eine bestimmte Region zu erzwingen.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Community-Serverauswahl</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Corvane wählt dynamisch die effizientesten Routen für deine Verbindung und optimiert sie anhand der Region des Community-Servers.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Für geringere Latenz und mehr Stabilität bei der Verbindung mit einem Community-Server.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Route für %1 auswählen</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Wann verwenden?</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Wähle die Region, in der du spielen wirst, und wir finden unseren nächstgelegenen Server.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Wähle einen unserer Server in der Nähe des Servers, auf dem du spielen wirst.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Wähle einen der aufgeführten Community-Server, mit dem du dich verbinden möchtest.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Was ist der Unterschied?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Corvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Achtung.&lt;/b&gt; Um bei manueller Auswahl Stabilität zu gewährleisten und die Latenz zu senken, musst du den Corvane-Server wählen, der dem Spielserver am nächsten liegt. Andernfalls kann der Dienst an Wirkung verlieren.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Mehr erfahren </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>community</source>
        <translation>Community</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>Neues Spiel oder Programm anfragen</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>Spiel anfragen</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>Überwache die Netzwerkaktivität, um eine neue Spiel-/Programmanfrage zu erstellen</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>Offizieller Name der Anwendung</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>Inoffizieller Server</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>Name des inoffiziellen Servers</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>Netzwerkanalyse</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Verbindungsdiagnose</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Ergebnis aus dem Verlauf</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Internetanbieter</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Standort des Nutzers</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Surfen im Web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Sprachanrufe</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4K-Videostreaming</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Videokonferenzen</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Gaming mit niedriger Latenz</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Zeigt, wie sich deine Verbindung bei verschiedenen Aktivitäten schlägt – auch bei hoher Netzwerkauslastung.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Messwerte:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latenz: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latenz (95. Perzentil): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K-Videostreaming</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 25 Mb/s | Latenz (95. Perzentil): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latenz (95. Perzentil): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latenz (95. Perzentil): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>Unter idealen Bedingungen</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Unter Last</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Zeigt, wie lange Daten zwischen deinem Gerät und dem Server unterwegs sind. Je niedriger die Latenz, desto schneller reagiert deine Verbindung.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Ohne Last</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Unter Last (Download)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Unter Last (Upload)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Zeigt, wie deine Verbindung mit hohem Datenverkehr umgeht. Je geringer der Latenzanstieg, desto stabiler die Verbindung.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Latenzanstieg &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Latenzanstieg &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Latenzanstieg &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Latenzanstieg &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Latenzanstieg &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Latenzanstieg &gt;= 400 ms</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Verbrauchte Daten:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Durchschnittlicher Ping:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Jitter:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>Die Geschwindigkeit, mit der du Daten aus dem Internet empfängst, etwa beim Herunterladen von Dateien oder beim Streamen von Videos. Je höher sie ist, desto schneller rufst du Online-Inhalte ab.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>Die Geschwindigkeit, mit der du Daten ins Internet sendest, etwa beim Hochladen von Dateien oder beim Livestreaming. Je höher die Upload-Geschwindigkeit, desto schneller die Uploads.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>Durchschnittliche Latenz</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Anzahl der gesendeten und empfangenen Pakete.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP (User Datagram Protocol)</source>
        <translation>UDP (User Datagram Protocol)</translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP ist ein Protokoll, das Daten schnell sendet, ohne zu prüfen, ob jedes Teil korrekt ankommt. Es eignet sich hervorragend für Aktivitäten, die Tempo brauchen und kleine Verluste verkraften, etwa Online-Gaming und Livestreaming.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP (Transmission Control Protocol)</translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP sorgt dafür, dass alle Daten sicher und in der richtigen Reihenfolge ankommen. Es ist zuverlässiger, aber etwas langsamer als UDP und damit ideal für Aktivitäten wie Surfen oder Herunterladen von Dateien.</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP (Internet Control Message Protocol)</translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP ist ein Protokoll zur Prüfung des Netzwerkstatus, etwa wenn du mit „Ping“ deine Verbindung testest. Es überträgt keine Daten wie UDP und TCP, hilft aber bei der Diagnose von Netzwerkproblemen.</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>MTR-Statistik</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Zeigt die einzelnen Stationen, die deine Verbindung bis zum Server durchläuft. So kannst du prüfen, ob es unterwegs zu Verlangsamungen oder Datenverlust kommt.</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>Die Latenz (auch Ping genannt) ist die Zeit, die Daten von deinem Gerät zum Server und zurück brauchen. Niedrigere Latenz bedeutet schnellere Reaktionszeiten.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bester</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechtester</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>Status des DNS-Servers</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS übersetzt die Adressen der Websites, die du aufrufst. Hier siehst du, wie schnell dein DNS-Server antwortet und ob er richtig und zügig arbeitet.</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Durchschnittliche Antwortzeit</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Langsamster</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Schnellster</translation>
    </message>
    <message>
        <source>DNS resolution test failed</source>
        <translation>DNS-Auflösungstest fehlgeschlagen</translation>
    </message>
    <message>
        <source>Protocol latency test failed</source>
        <translation>Protokoll-Latenztest fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection performance test failed</source>
        <translation>Verbindungsleistungstest fehlgeschlagen</translation>
    </message>
    <message>
        <source>Data routing test failed</source>
        <translation>Daten-Routing-Test fehlgeschlagen</translation>
    </message>
    <message>
        <source>Results may be partial</source>
        <translation>Ergebnisse möglicherweise unvollständig</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Corvane server</source>
        <translation>Corvane-Server</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Durchschnittlicher Ping</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Niedrigster Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Höchster Ping</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Letzter Ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Mehr erfahren&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>In sozialen Medien teilen.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>ZEIG’S ALLEN!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Top-Werte?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Gib damit an!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Verbindungsprobleme?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Sag es deinen Freunden!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Instabiles Gameplay?</translation>
    </message>
    <message>
        <source>Optimize with Corvane!</source>
        <translation>Optimiere mit Corvane!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Ergebnis exportieren</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Frühere Scanner-Ergebnisse</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routing</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>DNS-Auflösung wird überprüft</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Antwortzeit des DNS-Servers wird geprüft …</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Durchschnittliche DNS-Auflösungsgeschwindigkeit wird gemessen …</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Serverstandort wird bewertet …</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Protokolllatenz wird geprüft</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Jitter wird gemessen, um die Datenübertragung zu bewerten …</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Durchschnittliche Latenz jedes Protokolls wird geprüft …</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Paketübertragungsraten werden verfolgt …</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Paketverlust wird gemessen, um die Verbindung zu prüfen …</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Verbindungsleistung wird gemessen</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Bufferbloat wird gemessen …</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Latenz ohne Last, bei Download und bei Upload wird geprüft …</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Leistung für Surfen, Anrufe und Gaming wird analysiert …</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Download-Geschwindigkeit wird gemessen …</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Upload-Geschwindigkeit wird überprüft …</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Daten-Routing wird analysiert</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Latenz jeder Route wird gemessen …</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Paketverlust an jedem Hop wird verfolgt …</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Gesendete und empfangene Daten werden überwacht …</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Antwortzeiten werden bewertet …</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Routen mit hoher Latenz werden ermittelt …</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Scan abgeschlossen</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Sieh dir jetzt deine Ergebnisse an</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Konfiguration wird abgerufen …</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Serverliste wird abgerufen …</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Bester Server wird anhand des Pings ausgewählt …</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Bufferbloat-Test wird gestartet …</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Download-Test wird gestartet …</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Download-Geschwindigkeit wird getestet …</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Upload-Test wird gestartet …</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Upload-Geschwindigkeit wird getestet …</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Scan fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ergebnisse ansehen</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>Was möchtest du analysieren?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Wähle aus, welche Aspekte deiner Internetverbindung analysiert werden sollen. Entferne die Haken bei allem, was du nicht brauchst, oder lass alles ausgewählt für eine vollständige Netzwerkdiagnose.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>DNS-Auflösung überprüfen</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Prüfe, ob dein aktueller DNS-Server funktioniert. Er sorgt für schnellen, sicheren Zugriff auf Spielserver.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS-Auflösung</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Wenn du ein Spiel startest, wandelt dein Gerät Domainnamen sofort in IP-Adressen um und verbindet dich nahtlos mit den Spielservern.

Schnelle DNS-Auflösung sorgt dafür, dass du ohne Verzögerung im Spiel bleibst.

Das ist entscheidend für ein flüssiges Spielerlebnis, bei dem jede Sekunde zählt.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Verbindungsleistung messen</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Prüfe deine Verbindungsgeschwindigkeit und bewerte die wichtigsten Faktoren für ihre Qualität – für schnelles, flüssiges Gameplay ohne Lag.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Verbindungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>Die Verbindungsgeschwindigkeit misst, wie schnell Daten von deinem Gerät zu den Spielservern gelangen.

Höhere Geschwindigkeit bedeutet flüssigeres Gameplay, bei dem deine Aktionen in Echtzeit registriert werden.

Der Durchsatz zeigt, wie gut deine Verbindung große Datenmengen in intensiven Matches bewältigt – damit du vorn bleibst.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Protokolllatenz prüfen</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Bewerte Stabilität und Leistung der Verbindung über die Protokolle UDP, TCP und ICMP, indem Latenz, Jitter und Paketverlust gemessen werden.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Verbindungsqualität</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>Verbindungsqualität bedeutet nicht nur Geschwindigkeit, sondern auch Zuverlässigkeit und Beständigkeit.

Niedriger Ping sorgt für schnellere Reaktionszeiten.

Paketverlust-Prüfungen stellen sicher, dass deine Daten beim Server ankommen, und verhindern Verbindungsabbrüche.

Jitter- und Bufferbloat-Messungen sorgen dafür, dass deine Verbindung stabil bleibt und dein Gameplay flüssig und gleichmäßig läuft.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Daten-Routing analysieren</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Untersuche den Weg deiner Daten auf Engpässe. Überwache außerdem die Verbindung zwischen Netzwerkstandorten.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Daten-Routing</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>Daten-Routing zeichnet den Weg deiner Daten zu den Spielservern und zurück nach und sorgt für eine flüssige Verbindung ohne Lag.

Tools wie MTR verfolgen diesen Weg und finden Engpässe, die dich ausbremsen könnten.

Indem wir diese Routen optimieren, verringern wir Verzögerungen und sorgen für flüssiges, reaktionsschnelles Gameplay.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The scanner result could not be saved as PNG.</source>
        <translation>Das Scan-Ergebnis konnte nicht als PNG gespeichert werden.</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Export abgeschlossen!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Scan-Ergebnis als PNG gespeichert.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Verbindungsdiagnose</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Scanne dein Netzwerk, um mögliche Probleme zu erkennen und die Leistung zu analysieren.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Ergebnis exportieren</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Verlauf ansehen</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Noch kein Scan durchgeführt</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Corvane. Data will appear.</source>
        <translation>Starte einen Scan, um deine Verbindung ohne Corvane zu analysieren. Die Daten erscheinen dann hier.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Bereit? &lt;a href=&quot;#&quot;&gt;Scan starten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Eine Datei namens „%1“ ist bereits vorhanden. Möchtest du sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <extracomment>The ordinal number %1 as this language writes it (1st, 2nd, ...), e.g. &quot;%1º&quot; or &quot;第%1&quot;; just &quot;%1&quot; where the plain number reads best</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice-Chat</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Dein Zugang wird authentifiziert</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Bitte warten oder &lt;a href=&quot;%1&quot;&gt; ohne automatische Anmeldung fortfahren &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Etwas ist schiefgelaufen!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Dieser Server konnte nicht hinzugefügt werden. Bitte versuch es erneut oder wende dich an den Support.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigster</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchster</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Spitzen</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Ozeanien</translation>
    </message>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>EIGENE REGIONEN</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>REGIONEN</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Nach einer Region suchen</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Nach einem Server suchen</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>ERGEBNISSE</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Nicht das, was du erwartet hast? &lt;a href=&quot;#&quot;&gt; Hilfe-Center &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Empfohlen)</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Ping aktualisieren</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice-Chat</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Community-Server</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Netzwerkanalyse</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>PC-Boost</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi-Internet</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic-Shaper</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>Community-Server</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Die Speedtest-Konfiguration konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Ungültige Speedtest-Konfiguration</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Es konnten keine Testserver abgerufen werden</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Die Testserver haben nicht geantwortet</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Die Adresse des Testservers konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Während des Download-Tests wurden keine Daten übertragen</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Der Download-Vortest ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Während des Upload-Tests wurden keine Daten übertragen</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Der Upload-Vortest ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Corvane.&lt;/font&gt;</source>
        <translation>Sieh dir an, wie &lt;font color=&apos;#EBECED&apos;&gt; deine Verbindung &lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;ohne Corvane&lt;/font&gt; abschneidet.</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Geh weiter und &lt;font color=&apos;#EBECED&apos;&gt;entdecke &lt;/font&gt; die Probleme, die &lt;font color=&apos;#EBECED&apos;&gt;wir dir &lt;/font&gt; mit unseren &lt;font color=&apos;#EBECED&apos;&gt;drei leistungsstarken Tools &lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;kostenlos&lt;/font&gt; aufzeigen können.</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Weißt du nicht, was dein &lt;font color=&apos;#EBECED&apos;&gt;Internet&lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;ausbremst?&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Verloren in &lt;font color=&apos;#EBECED&apos;&gt;technischen Details &lt;/font&gt;beim Versuch, &lt;font color=&apos;#EBECED&apos;&gt;deine Verbindung zu verstehen&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Hält dein &lt;font color=&apos;#EBECED&apos;&gt;Internet&lt;/font&gt;tarif &lt;font color=&apos;#EBECED&apos;&gt;mit deinem Gaming mit&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Weißt du nicht, &lt;font color=&apos;#EBECED&apos;&gt;was &lt;/font&gt; deine Verbindung &lt;font color=&apos;#EBECED&apos;&gt; bei verschiedenen Aktivitäten beeinflusst&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Keine Lust mehr, &lt;font color=&apos;#EBECED&apos;&gt;Servern beizutreten&lt;/font&gt;, nur &lt;font color=&apos;#EBECED&apos;&gt;um dann einen hohen Ping festzustellen&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Probierst du &lt;font color=&apos;#EBECED&apos;&gt;mehrere Server &lt;/font&gt; aus, nur um den &lt;font color=&apos;#EBECED&apos;&gt;besten Ping &lt;/font&gt; zu finden?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Optimiert</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Windows-Leistungsindikatoren deaktivieren</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Deaktiviere die Windows-Überwachung, um CPU-Ressourcen freizugeben und die Spielleistung zu verbessern.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Wenn du beim Spielen gern detaillierte Leistungsstatistiken siehst oder die Leistung deines PCs oft anpasst, solltest du die Überwachung vielleicht aktiviert lassen.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Maximale Leistung für Spiele</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Priorisiert die Verarbeitung des Spiels und minimiert den Einfluss anderer Programme.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Wenn du schon ein Monster von Rechner hast, der alles auf Ultra schafft, merkst du vielleicht gar keinen Unterschied. Aber wer sagt schon, dass du Energie sparen willst?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Minimale Priorität für Hintergrundprozesse</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Senkt die Priorität von Hintergrunddiensten und gibt mehr Ressourcen für das Spiel frei.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Wenn du neben dem Spiel oft anspruchsvolle Programme nutzt (etwa zum Aufnehmen oder Streamen), kann die minimale Priorität die Leistung dieser Aufgaben beeinträchtigen.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Netzwerk-Energiesparen deaktivieren</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Deaktiviert Energiesparfunktionen des Netzwerks, um die Verbindungsstabilität zu verbessern.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Wenn du nur surfst oder Streams schaust, ist etwas Energie sparen vielleicht eine gute Idee. Aber wenn deine Mission der Sieg ist, kann der Energiesparmodus im Weg sein.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Hintergrundaufnahmen der Game Bar deaktivieren</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Deaktiviert automatische Aufnahmen und Screenshots, um Ressourcen freizugeben und die FPS zu steigern.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Wenn du deine besten Spielzüge gern automatisch festhältst und keinen epischen Clip verpassen willst, solltest du diese Funktion vielleicht aktiviert lassen.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Alle Kerne aktiv halten</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Hält alle CPU-Kerne aktiv, um maximale Leistung zu gewährleisten.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Wenn du Energie sparen willst und etwas weniger Anspruchsvolles spielst, brauchst du vielleicht nicht ständig alle Kerne aktiv.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>NTFS-Zeitstempel für den letzten Zugriff deaktivieren</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Deaktiviert die Protokollierung zuletzt verwendeter Dateien, um die Datenträgerleistung zu verbessern.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Wenn du deinen PC für die Arbeit mit vielen Dateien nutzt und den Zugriffsverlauf zum Organisieren oder Sichern brauchst, lass diese Funktion besser aktiviert.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>SuperFetch deaktivieren</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Deaktiviere SuperFetch, um mehr RAM für das Spiel freizugeben.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Wenn du oft schnell zwischen mehreren Programmen und Spielen wechselst, laden diese nach dem Deaktivieren dieser Funktion eventuell langsamer, wenn sie nicht in Gebrauch sind.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Windows-Dateiindizierung deaktivieren</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Deaktiviere die Windows-Dateiindizierung und entlaste so den Datenträger für andere Aufgaben.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Wenn du oft die Schnellsuche nutzt, um Dateien auf deinem PC zu finden, und für deine Arbeit darauf angewiesen bist, solltest du die Indizierung vielleicht aktiviert lassen.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Modus „Ultimative Leistung“</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Energiesparplan „Ultimative Leistung“ aktivieren.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Wenn du einen Laptop ohne Netzteil nutzt oder den Energieverbrauch senken musst, kann diese Funktion den Stromverbrauch deutlich erhöhen und die Akkulaufzeit verkürzen.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Starte deinen Computer neu, um die Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>Nach dem Neustart kannst du das In-Game-Overlay aktivieren.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Du musst deinen Computer neu starten</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Funktion nicht verfügbar</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Nicht empfohlen, wenn …</translation>
    </message>
    <message>
        <source>Network power-saving</source>
        <translation>Netzwerk-Energiesparen</translation>
    </message>
    <message>
        <source>This turns off power-saving on the network adapters of Corvane&apos;s Windows settings model. This system&apos;s network connection is not interrupted.</source>
        <translation>Damit wird das Energiesparen der Netzwerkadapter im Windows-Einstellungsmodell von Corvane deaktiviert. Die Netzwerkverbindung dieses Systems wird nicht unterbrochen.</translation>
    </message>
    <message>
        <source>Yes, turn it off</source>
        <translation>Ja, deaktivieren</translation>
    </message>
    <message>
        <source>On Linux these tweaks change Corvane&apos;s Windows settings model, not this system; process priorities and memory figures are real.</source>
        <translation>Unter Linux ändern diese Optimierungen das Windows-Einstellungsmodell von Corvane, nicht dieses System; Prozessprioritäten und Speicherwerte sind echt.</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Prozess</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Erkannt</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Gesendete Pakete</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Empfangene Pakete</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Network Reset</source>
        <translation>Netzwerk-Reset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Ja, zurücksetzen</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Speed limit applied</source>
        <translation>Geschwindigkeitslimit angewendet</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic-Shaper</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Corvane</source>
        <translation>Begrenzt die Geschwindigkeit von Verbindungen außerhalb von Corvane</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>Der Traffic-Shaper wird im NDIS-Modus nicht unterstützt</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>Wechsle in den &lt;a href=&quot;#&quot;&gt; allgemeinen Einstellungen &lt;/a&gt; in den WFP-Modus, um den Traffic-Shaper zu nutzen.</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>Traffic-Shaper deaktiviert</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Corvane.</source>
        <translation>Begrenze die Geschwindigkeit deiner Verbindungen außerhalb von Corvane.</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>Deine Routenoptimierungen sind davon nicht betroffen. &lt;a href=&quot;#&quot;&gt; Aktivieren &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>Download-Limit (MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>Upload-Limit (MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>Nur begrenzen, wenn mein Proxy langsam ist</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Möchtest du die Einstellungen wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Enable Traffic Shaper</source>
        <translation>Traffic-Shaper aktivieren</translation>
    </message>
    <message>
        <source>Speed limits for external connections</source>
        <translation>Geschwindigkeitslimits für externe Verbindungen</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Add Exceptions</source>
        <translation>Ausnahmen hinzufügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Wir raten davon ab, nur eine Route zu nutzen, es sei denn, deine Bandbreite ist begrenzt. &lt;b&gt; Dein Spielerlebnis kann darunter leiden &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>corvane::AppUpdater</name>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Updating to </source>
        <translation>Aktualisierung auf </translation>
    </message>
</context>
<context>
    <name>corvane::AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Fehler in der App-Registrierung</translation>
    </message>
</context>
<context>
    <name>corvane::ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>corvane::ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>corvane::CorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Läuft: %1 (%2)</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Proxy wird beendet</translation>
    </message>
    <message>
        <source>Closing Corvane</source>
        <translation>Corvane wird geschlossen</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Bitte starte das System neu, um den NDIS-Treiber zu verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Keine Methode zur Paketumleitung verfügbar</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>Proxy-Fehler</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Proxy wird gestartet</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>Die Netzwerkverbindungen der über den Proxy geleiteten Anwendungen werden geschlossen.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Paketumleitung wird geändert</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>zu %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Proxy ist inaktiv</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Corvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Anscheinend blockiert eine Firewall den Corvane-Treiber. Die Methode zur Paketumleitung wird geändert, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Firewall blocked Corvane.</source>
        <translation>Die Firewall hat Corvane blockiert.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Corvane to exceptions. If error persist contact our support.</source>
        <translation>Bitte deaktiviere die Firewall oder füge Corvane zu den Ausnahmen hinzu. Wenn der Fehler weiterhin auftritt, wende dich an unseren Support.</translation>
    </message>
    <message>
        <source>Corvane carries a game&apos;s traffic through a packet driver, and this Linux system has none. The demo started with scripts/run provides one in a private network namespace; the README&apos;s section &quot;What the Linux build does not do&quot; explains it.</source>
        <translation>Corvane leitet den Verkehr eines Spiels über einen Pakettreiber, und dieses Linux-System hat keinen. Die mit scripts/run gestartete Demo stellt einen in einem privaten Netzwerk-Namespace bereit; der Abschnitt &quot;What the Linux build does not do&quot; der README erklärt es.</translation>
    </message>
</context>
<context>
    <name>corvane::Diagnostics</name>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server...</source>
        <translation>Verbindung zum Diagnoseserver wird hergestellt...</translation>
    </message>
    <message>
        <source>Diagnostics connection error</source>
        <translation>Verbindungsfehler der Diagnose</translation>
    </message>
    <message>
        <source>Diagnostics server error</source>
        <translation>Fehler des Diagnoseservers</translation>
    </message>
</context>
<context>
    <name>corvane::FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation>Netzwerkfehler %1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>IPv6-Route</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>IPv4-Route</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>corvane::GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>Prozess</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Erkannt</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>Gesendete Pakete</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>Empfangene Pakete</translation>
    </message>
</context>
<context>
    <name>corvane::GeneralSettingsController</name>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Der Treiber „Beta – WFP“ ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Der Treiber „Legacy – NDIS“ ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Die Methode zur Paketumleitung kann nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>corvane::LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>Apps werden geladen</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Konfiguration wird geladen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Discord sign-in needs port %1 on this computer, which is in use</source>
        <translation>Die Discord-Anmeldung benötigt Port %1 auf diesem Computer, der bereits belegt ist</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Corvane app</source>
        <translation>Authentifizierung erfolgreich. Du kannst diese Seite schließen und zur Corvane-App zurückkehren</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>Der Authentifizierungsserver hat sich geändert. Bitte gib E-Mail-Adresse und Passwort erneut ein.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>The service&apos;s certificate is not trusted. If you gave Corvane a trust store (the --trust-store option), make sure it holds the certificate of the authority that issued the service&apos;s one.</source>
        <translation>Dem Zertifikat des Dienstes wird nicht vertraut. Wenn Sie Corvane einen Zertifikatsspeicher gegeben haben (die Option --trust-store), stellen Sie sicher, dass er das Zertifikat der Stelle enthält, die das Zertifikat des Dienstes ausgestellt hat.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was issued for another name than the address Corvane connected to. Check the service address (the --ws option) and your network.</source>
        <translation>Das Zertifikat des Dienstes wurde für einen anderen Namen ausgestellt als die Adresse, mit der Corvane sich verbunden hat. Prüfen Sie die Adresse des Dienstes (die Option --ws) und Ihr Netzwerk.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate has expired. Check this computer&apos;s date and time; if they are right, the service has to renew its certificate.</source>
        <translation>Das Zertifikat des Dienstes ist abgelaufen. Prüfen Sie Datum und Uhrzeit dieses Computers; wenn sie stimmen, muss der Dienst sein Zertifikat erneuern.</translation>
    </message>
</context>
<context>
    <name>corvane::MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>corvane::NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Routen:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Das Netzwerk konnte mit %1 nicht ermittelt werden, weil dein Internetanbieter die Anzahl der Anfragen begrenzt.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Methode auf %1 ändern und erneut versuchen?</translation>
    </message>
</context>
<context>
    <name>corvane::RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Hergestellt</translation>
    </message>
</context>
<context>
    <name>corvane::WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
</TS>

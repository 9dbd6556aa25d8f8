<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>CorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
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
    <name>Scripts</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

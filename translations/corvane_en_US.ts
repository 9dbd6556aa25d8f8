<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>Language changed</translation>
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
        <translation>Window Size changed</translation>
    </message>
</context>
<context>
    <name>CorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>Corvane_Page</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>All Regions</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>North America</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>South America</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Africa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctica</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Ready to optimize?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Add a game or app and ensure the best connection route.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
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
        <translation>%1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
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
        <translation>Authenticating your access</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</translation>
    </message>
</context>
</TS>

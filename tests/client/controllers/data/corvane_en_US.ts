<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LoginController</name>
    <message>
        <source>Logging in</source>
        <translation>Logging in</translation>
    </message>
</context>
</TS>

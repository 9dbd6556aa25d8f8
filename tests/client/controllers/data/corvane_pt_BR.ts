<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>LoginController</name>
    <message>
        <source>Logging in</source>
        <translation>Entrando</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Máx. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Mín. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Tamanho da janela alterado</translation>
    </message>
</context>
<context>
    <name>CorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>Corvane_Page</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Todas as regiões</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Pronto para otimizar?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Adicione um jogo ou aplicativo e garanta a melhor rota de conexão.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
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
        <translation>%1º</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>언어가 변경되었습니다</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>최대 (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>최소 (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>창 크기가 변경되었습니다</translation>
    </message>
</context>
<context>
    <name>CorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>신규</translation>
    </message>
</context>
<context>
    <name>Corvane_Page</name>
    <message>
        <source>New</source>
        <translation>신규</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>모든 지역</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>북아메리카</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>남아메리카</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>오세아니아</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>남극</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>최적화할 준비가 되셨나요?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>게임이나 앱을 추가하고 최적의 연결 경로를 확보하세요.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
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
        <translation>%1번째</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>Đã đổi ngôn ngữ</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Tối đa (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Tối thiểu (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Đã đổi kích thước cửa sổ</translation>
    </message>
</context>
<context>
    <name>CorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
</context>
<context>
    <name>Corvane_Page</name>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Tất cả khu vực</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Bắc Mỹ</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Châu Nam Cực</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Sẵn sàng tối ưu?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Thêm trò chơi hoặc ứng dụng để có tuyến kết nối tốt nhất.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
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
        <translation>%1</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>AboutCorvane</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>Trò chơi được thêm trong tháng qua</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>Tổng số trò chơi được hỗ trợ</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Tổng số kết nối tuần này</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Số lượng máy chủ</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>Giới thiệu Corvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Đã cập nhật danh sách cho phép!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>Đã thêm %1 %2 vào danh sách cho phép.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>ứng dụng</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>ứng dụng</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Thêm ứng dụng</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Giữ nguyên các ứng dụng thiết yếu của bạn</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Tiến trình đang chạy</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Duyệt tệp</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Chọn từ các tiến trình đang hoạt động</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Thêm vào danh sách cho phép</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>Không phải chương trình</translation>
    </message>
    <message>
        <source>%1 cannot be run, so it cannot go on the allow list.</source>
        <translation>Không thể chạy %1 nên không thể thêm vào danh sách cho phép.</translation>
    </message>
    <message>
        <source>Select a program or drag &amp; drop it here</source>
        <translation>Chọn một chương trình hoặc kéo thả vào đây</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>Chọn một chương trình</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Ưu tiên tuyến nội địa</translation>
    </message>
    <message>
        <source>Corvane will give preference to routes from your location</source>
        <translation>Corvane sẽ ưu tiên các tuyến từ vị trí của bạn</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Ưu tiên tuyến IPv6</translation>
    </message>
    <message>
        <source>Corvane will give preference to IPv6 routes</source>
        <translation>Corvane sẽ ưu tiên các tuyến IPv6</translation>
    </message>
    <message>
        <source>Download from Corvane CDN</source>
        <translation>Tải xuống từ CDN của Corvane</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Dùng máy chủ trò chơi cụ thể</translation>
    </message>
    <message>
        <source>Tressway® routes</source>
        <translation>Tuyến Tressway®</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Tuyến TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Tuyến UDP</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>Miền Tây Hoa Kỳ</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>Bắc California / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>Bắc Mỹ</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>Miền Đông Hoa Kỳ</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Bắc Virginia / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>Tây Âu</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Ireland / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>Trung Âu</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Frankfurt / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>Châu Á - TBD Đông Bắc</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tokyo / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Cape Town / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Trung Đông</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Bahrain / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>Trung Đông</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>Châu Á - TBD Nam</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Mumbai / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>Châu Á - TBD Đông Nam</translation>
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
        <translation>&lt;b&gt;Bước vào đấu trường!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs:&lt;/b&gt; where champions connect!</source>
        <translation>Thể hiện kỹ năng tại &lt;b&gt;giải đấu &lt;/b&gt; quốc gia &lt;b&gt;đầu tiên&lt;/b&gt; &lt;br&gt; và &lt;b&gt;tranh tài giành giải thưởng tiền mặt.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs:&lt;/b&gt; nơi các nhà vô địch kết nối!</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Dành cho bạn</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Tìm hiểu cách thiết lập một trò chơi.</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Đề xuất</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>Trò chơi này không có chế độ chọn máy chủ %1.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
</context>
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
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Giao thức TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Giao thức UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Giao thức hướng kết nối, truyền thông tin cậy với nhiều tính năng.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Giao thức truyền tải thời gian thực không kết nối, truyền thông nhanh hơn nhưng kém tin cậy.</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>Trang web chính thức</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Tối ưu máy chủ</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Phiêu lưu</translation>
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
        <translation>Thẻ bài</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Co-op</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Đối kháng</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Kinh dị</translation>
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
        <translation>Đua xe</translation>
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
        <translation>Bắn súng</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Mô phỏng</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Thể thao</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Chiến thuật</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Sinh tồn</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Thủ thành</translation>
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
        <translation>Theo lượt</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Cách hoạt động</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Khám phá và chơi</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Corvane optimization, ensuring better network performance for private games.</source>
        <translation>Chơi trên những máy chủ cộng đồng tốt nhất với tính năng tối ưu miễn phí của Corvane, giúp hiệu năng mạng tốt hơn cho các trận đấu riêng tư.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Bộ lọc</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Mới nhất</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Gần đây</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Yêu thích</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z-A</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Không có kết quả phù hợp với tìm kiếm hoặc bộ lọc của bạn.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Khám phá các lựa chọn khác. &lt;a href=&quot;#&quot;&gt;Xem tất cả trò chơi&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Đi đến Kết nối</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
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
        <translation>Chi tiết kết nối %1</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>Trạng thái chung</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Máy chủ Corvane</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Máy chủ trò chơi</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Giao thức / Cổng</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Ping cao nhất</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Ping gần nhất</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>Kết nối dữ liệu</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>Byte đã gửi</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>Byte đã nhận</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>Biểu đồ ping</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>Chi tiết tuyến</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Kết nối</translation>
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
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Máy chủ Corvane</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Máy chủ trò chơi</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Đã bật Đa mạng</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Chúng tôi đang dùng đồng thời nhiều kết nối để tối ưu ứng dụng của bạn, tránh gián đoạn phiên chơi.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Chi tiết kết nối</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>Không có kết nối đang hoạt động</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Hãy tối ưu để có hiệu năng tốt hơn. Dữ liệu sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Cần hướng dẫn? &lt;a href=&quot;#&quot;&gt; Hướng dẫn &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsWaitingConnection</name>
    <message>
        <source>No active connections</source>
        <translation>Không có kết nối đang hoạt động</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Hãy tối ưu để có hiệu năng tốt hơn. Dữ liệu sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Cần hướng dẫn? &lt;a href=&quot;#&quot;&gt; Hướng dẫn &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Bạn muốn kiểm tra ping ở đâu?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>Chọn trò chơi và máy chủ cần phân tích. Bỏ chọn những mục không cần, hoặc giữ chọn tất cả để kiểm tra mọi máy chủ khả dụng.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 khu vực máy chủ khả dụng</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Đổi trò chơi</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Khu vực máy chủ</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Vị trí máy chủ</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Không đo được ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Có thể do sự cố máy chủ hoặc lỗi tạm thời. Vui lòng thử lại sau.</translation>
    </message>
</context>
<context>
    <name>CorvaneApp</name>
    <message>
        <source>You were signed in on another device</source>
        <translation>Tài khoản của bạn đã đăng nhập trên một thiết bị khác</translation>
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
    <name>Corvane_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>Chọn một phím</translation>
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
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 phút</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 phút</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 phút</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 phút</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Giao thức máy chủ</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>Đang khởi động lại proxy</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Xóa ngoại lệ</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Đặt lại cài đặt</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Bạn có chắc muốn xóa các ngoại lệ đó không? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Bạn có chắc muốn đặt lại cài đặt không?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Kích thước cửa sổ</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Tự động (Đề xuất)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Cũ - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Chọn một phím</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Tính năng không khả dụng</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Bạn sẽ cần khởi động lại máy tính</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Khám phá Trình phân tích mạng</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Tìm hiểu</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Trình quét</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Thời gian thực</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Kiểm tra ping</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Không hiển thị lại</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>Đây là gì?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Cổng mặc định: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Không tìm thấy cổng mặc định: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Phát hiện tăng đột biến (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Phát hiện mất gói</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Phân giải DNS quá thời gian chờ</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Tra cứu máy chủ %1 thất bại: %2</translation>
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
        <translation>Cổng mặc định</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Trình phân tích mạng</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Xuất kết quả</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Cách hoạt động</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Trình quét</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Giám sát thời gian thực</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping trò chơi</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Đã bắt đầu giám sát</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Đã dừng giám sát</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Đích</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Đã cập nhật sơ đồ thành công.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Cập nhật sơ đồ thất bại. Hãy thử lại</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Sơ đồ tuyến trò chơi</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Làm mới sơ đồ</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Đã bật Đa mạng</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Chúng tôi đang dùng đồng thời nhiều kết nối để tối ưu ứng dụng của bạn, tránh gián đoạn phiên chơi.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Ping ước tính (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Ping ước tính</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Đích</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Máy chủ Corvane</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>Sẵn sàng nâng tầm trải nghiệm?</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Corvane you have:</source>
        <translation>Bạn đến đây nhờ quan hệ đối tác chính thức của chúng tôi với Discord. Với Corvane, bạn có:</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>Tối ưu tuyến bằng AI</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>Luôn có tuyến kết nối tốt nhất nhờ tự động ưu tiên đường đi nhanh nhất giữa bạn và máy chủ trò chơi. Ping thấp hơn, ổn định hơn.</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>Chơi trên các máy chủ riêng do cộng đồng tạo, sử dụng tuyến đã tối ưu giữa bạn và máy chủ trò chơi.</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>Tăng
FPS</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>Với các điều chỉnh thông minh, Tăng FPS tinh chỉnh các cài đặt hệ thống nâng cao và giải phóng tài nguyên để ưu tiên hiệu năng trò chơi, giúp PC của bạn mạnh hơn cả mong đợi.</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Trình phân tích mạng</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>Quét mạng để phát hiện sự cố và phân tích hiệu năng, xem ping của nhiều máy chủ trò chơi theo khu vực, giám sát kết nối tới máy chủ theo thời gian thực, theo dõi độ trễ, jitter và mất gói.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Đa mạng</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>Bạn có nhiều hơn một kết nối internet? Đa mạng xác định mạng khả dụng tốt nhất để tránh rớt mạng và dao động. Đảm bảo độ ổn định tối đa để trận đấu của bạn diễn ra liền mạch!</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Điều tiết lưu lượng</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>Điều tiết lưu lượng giúp mạng của bạn tập trung vào các ứng dụng đã tối ưu bằng cách giới hạn băng thông cho các hoạt động khác. Bạn còn có thể thêm ngoại lệ để giữ các ứng dụng quan trọng nằm ngoài giới hạn đã đặt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>Xem hướng dẫn</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Không xác định được máy chủ DNS của hệ thống</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Mạng cục bộ</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Máy chủ DNS cục bộ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>Phân giải DNS không hoạt động, hãy kiểm tra cấu hình DNS của bạn</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Chơi</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Đã xảy ra lỗi khi tải</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Thêm ngoại lệ</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Chọn ứng dụng được bỏ qua giới hạn tốc độ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>Thêm App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Chưa thêm ngoại lệ nào</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Thêm ứng dụng để bỏ qua giới hạn tốc độ. Dữ liệu sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Tải xuống không giới hạn? &lt;a href=&quot;#&quot;&gt; Thêm ứng dụng &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Xóa ngoại lệ</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Bạn có chắc muốn xóa tất cả ngoại lệ không?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;Bỏ qua&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;Tiếp tục sau&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Tìm hiểu cách thiết lập một trò chơi.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Đây là mô phỏng cấu hình tuyến. Sau khi hoàn tất hướng dẫn, hãy làm theo chỉ dẫn để thiết lập trò chơi của bạn.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Bỏ qua hướng dẫn</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>Quản lý các kết nối đã tối ưu</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>Truy cập nhanh cài đặt kết nối của từng trò chơi đã tối ưu. Thêm hoặc xóa ứng dụng, bật hoặc tắt tối ưu.</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Chọn trò chơi hoặc ứng dụng cần tối ưu</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>Khi bấm thêm kết nối, bạn sẽ được chuyển đến thư viện của chúng tôi. Dùng tìm kiếm hoặc bộ lọc để nhanh chóng tìm ứng dụng bạn muốn tối ưu.</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>Chọn khu vực hoặc máy chủ</translation>
    </message>
    <message>
        <source>This rule defines the Corvane routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>Quy tắc này xác định các tuyến Corvane được dùng giữa bạn và máy chủ trò chơi. Chọn giữa chế độ tự động (đề xuất) hoặc chế độ thủ công.</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>Chọn tuyến</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>Ở chế độ tự động, bạn chỉ cần chọn khu vực và chúng tôi sẽ tìm máy chủ tốt nhất cho bạn. Ở chế độ thủ công, hãy chọn khu vực trước rồi chọn máy chủ. Ping của từng máy chủ được hiển thị để giúp bạn quyết định.</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>Cài đặt nâng cao là gì?</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>Dành cho người dùng am hiểu về mạng, các tùy chọn này cho phép bạn tùy chỉnh kết nối bằng cách điều chỉnh mức ưu tiên tuyến theo quốc gia, bật hỗ trợ IPv6 và cấu hình giao thức. Nếu không, cài đặt mặc định đã đảm bảo hiệu năng tối ưu.</translation>
    </message>
    <message>
        <source>Update Corvane routes if needed</source>
        <translation>Cập nhật tuyến Corvane nếu cần</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>Tại đây, bạn có thể cập nhật lại tất cả các tuyến. Quá trình phân tích và tải giống như sau khi đăng nhập sẽ được lặp lại.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Sẵn sàng tối ưu</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>Sau khi chọn ứng dụng và tuyến, bấm &quot;Áp dụng tuyến&quot; để tối ưu kết nối. Giờ chỉ cần khởi động trò chơi và tận hưởng!</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>Nếu bạn muốn dừng tối ưu</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>Bạn có thể tắt kết nối bất cứ lúc nào bằng nút này hoặc thẻ kết nối ở Trang chủ và Kết nối. Khi tắt, kết nối của bạn tới máy chủ trò chơi sẽ trở về cài đặt mặc định của nhà mạng.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Tìm hiểu cách cấu hình tuyến</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Bắt đầu từng bước</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Bạn chưa hoàn tất hướng dẫn</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;Tiếp tục hướng dẫn&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>All regions</source>
        <translation>Tất cả khu vực</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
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
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>Chọn khu vực hoặc máy chủ</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Đã áp dụng tuyến thành công!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Khởi động trò chơi và tận hưởng kết nối ổn định.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Đã đặt lại cài đặt thành công.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Đã tắt tuyến thành công.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Đặt lại cài đặt ứng dụng</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Thao tác này sẽ đặt lại cài đặt tuyến của ứng dụng này, xóa mọi tuyến đã áp dụng và cấu hình nâng cao.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Bạn có muốn tiếp tục không? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Có, đặt lại</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Đặt lại cài đặt</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Áp dụng tuyến</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Hãy chọn khu vực hoặc máy chủ trước.</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>Chọn máy chủ khác để cải thiện trải nghiệm chơi</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Chưa như mong đợi? &lt;a href=&quot;#&quot;&gt; Trung tâm trợ giúp &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Chưa có tuyến trò chơi</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Chọn tuyến để cải thiện trải nghiệm chơi. Sơ đồ sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Cần hướng dẫn? &lt;a href=&quot;#&quot;&gt; Hướng dẫn &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Đã tối ưu tuyến thành công.</translation>
    </message>
</context>
<context>
    <name>GamePageHeader</name>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Chọn châu lục hoặc khu vực gần máy chủ trò chơi nhất để có hiệu năng tốt nhất.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Hiển thị dữ liệu hiệu năng kết nối và phần cứng</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Bật lớp phủ trong trò chơi để hiển thị ping thời gian thực và chỉ số hiệu năng phần cứng ngay trên màn hình khi chơi. Theo dõi tốc độ kết nối và mức sử dụng hệ thống mà không cần rời trò chơi.</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Tắt cài đặt tối ưu. Có thể gây mất kết nối.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Chuyển hướng đăng nhập</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Tối ưu lại</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Tối ưu lại tất cả tuyến</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Bạn có thực sự muốn tối ưu lại tất cả tuyến không? Thao tác này có thể mất vài giây.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Có, tối ưu lại</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Yêu cầu trò chơi</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>Tìm trò chơi, thể loại hoặc chủ đề</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Không tìm thấy &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Không tìm thấy thứ bạn muốn? &lt;a href=&quot;#&quot;&gt; Yêu cầu trò chơi &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Tắt %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 kết quả</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Tìm trò chơi</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Không tìm thấy &quot;%1&quot;. Hiện có thể chưa đo được ping cho trò chơi này.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Không đo được ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Có thể do sự cố máy chủ hoặc lỗi tạm thời. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Chương trình</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Tất cả chương trình</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Trò chơi</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Thoại</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Trình khởi chạy</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Phát trực tuyến</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Trình giả lập</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>Tự khởi động cùng Windows</translation>
    </message>
    <message>
        <source>Corvane will start automatically with Windows</source>
        <translation>Corvane sẽ tự khởi động cùng Windows</translation>
    </message>
    <message>
        <source>Activate when starting Corvane</source>
        <translation>Kích hoạt khi khởi động Corvane</translation>
    </message>
    <message>
        <source>Corvane will be activated automatically when started</source>
        <translation>Corvane sẽ tự động được kích hoạt khi khởi động</translation>
    </message>
    <message>
        <source>Minimize Corvane to tray on close</source>
        <translation>Thu nhỏ Corvane xuống khay hệ thống khi đóng</translation>
    </message>
    <message>
        <source>When I click close, Corvane will be running in the background in the tray</source>
        <translation>Khi tôi bấm đóng, Corvane sẽ chạy nền trong khay hệ thống</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Corvane</source>
        <translation>Hiển thị thông báo khi có ứng dụng kết nối qua Corvane</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Corvane, is started, a notification will be displayed via Windows</source>
        <translation>Khi một ứng dụng có tuyến đang hoạt động trong Corvane được khởi động, Windows sẽ hiển thị thông báo</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>Giảm thời gian phản hồi giữa các phím bàn phím thông qua cài đặt hệ điều hành.</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>Phím tắt dừng tất cả kết nối</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>Khi nhấn phím tắt, các kết nối trò chơi đang hoạt động ở nền trước sẽ bị ngắt ngay lập tức</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>Đã khôi phục cài đặt!</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>Cài đặt sử dụng đã được khôi phục về mặc định.</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>Cài đặt tuyến đã được khôi phục về mặc định.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>Cài đặt sử dụng</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Kích thước cửa sổ</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Giám sát dữ liệu phần cứng</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>Theo dõi hiệu năng CPU, GPU và RAM của hệ thống theo thời gian thực. Nếu tắt, bạn sẽ không dùng được tính năng lớp phủ.</translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation>Cài đặt tuyến</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>Độ chính xác khi tối ưu tuyến</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>Giao thức phân tích tuyến</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Giao thức mạng</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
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
        <translation>Phiên bản IP</translation>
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
        <translation>Tối ưu theo thời gian thực</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>Tính toán theo thời gian thực các tuyến tốt nhất cho kết nối của bạn. Đảm bảo luôn dùng tuyến tốt nhất</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Tối ưu thông minh</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>Chỉ phân tích các tuyến có thể hiệu quả cho kết nối của bạn</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>Bật QoS ưu tiên cao</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Corvane will have better performance due to traffic control</source>
        <translation>Khi bật QoS, các ứng dụng đang dùng Corvane sẽ có hiệu năng tốt hơn nhờ kiểm soát lưu lượng</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>Cho phép tuyến kép</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>Cho phép gửi gói tin tới máy chủ đích qua hai tuyến đồng thời, tối ưu việc truyền tải thông tin</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>Bật cổng UDP cao</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>Dùng cổng UDP cao, hữu ích trong môi trường NAT/tường lửa</translation>
    </message>
    <message>
        <source>Packets redirection method</source>
        <translation>Phương thức chuyển hướng gói tin</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Tự động (Đề xuất)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Cũ - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Cài đặt mạng Windows</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>Tùy chọn này đặt lại cài đặt Network Shell và IPConfig về mặc định.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Đặt lại cài đặt mạng</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>sử dụng</translation>
    </message>
    <message>
        <source>route</source>
        <translation>tuyến</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>Khôi phục cài đặt %1</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>Bạn có chắc muốn khôi phục cài đặt %1 không?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>Có, khôi phục</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Kết nối internet của bạn sẽ tạm thời khởi động lại để áp dụng các thay đổi này. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Có, đặt lại</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>Đã đặt lại cài đặt!</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing the window quits Corvane</source>
        <translation>Màn hình này không có khay hệ thống: đóng cửa sổ sẽ thoát Corvane</translation>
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
        <translation>Sử dụng</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Cần trợ giúp? Nhận hỗ trợ qua các kênh dưới đây.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Câu hỏi phổ biến</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Liên hệ hỗ trợ</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Tham gia cộng đồng</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>Khám phá các hướng dẫn giúp nâng cao trải nghiệm chơi của bạn.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Nhận sự trợ giúp bạn cần từ đội ngũ hỗ trợ tận tâm của chúng tôi.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Tham gia máy chủ Discord của chúng tôi để được hỗ trợ theo thời gian thực và nhận trợ giúp từ cộng đồng game thủ.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Đi đến</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Kết quả ping trước đây</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Kết quả gần nhất </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Thông tin phần cứng</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Đi đến Cài đặt chung</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>Trò chơi mới thêm gần đây</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>Không thể gán lại phím tắt {%1, %2}, GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Lỗi phím tắt</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>Bạn đã nhận được một </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>vật phẩm hiếm!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>đồng hành cùng bạn trong trận đấu!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Nhận</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Mở ra xem</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Đã đặt mức ưu tiên mạng!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Các kết nối của bạn đã được ưu tiên theo lựa chọn. Đa mạng đang hoạt động.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Không thể đặt mức ưu tiên mạng!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Vui lòng kiểm tra cấu hình và thử lại.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Đặt thứ tự ưu tiên mạng</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Nhà mạng:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 giao diện:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Chỉ hỗ trợ IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 công khai:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 công khai:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Chỉ hỗ trợ IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Lưu thay đổi</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Chọn mức ưu tiên cho từng mạng.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Dữ liệu phiên gần nhất</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Đánh giá kết nối</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Jitter trung bình</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Chưa có kết nối</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Xem dữ liệu phiên gần nhất tại đây và đánh giá chất lượng của nó.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Sẵn sàng tối ưu? &lt;a href=&quot;#&quot;&gt; Thêm kết nối &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Đang tìm bản cập nhật... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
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
        <source>Analyzing routes</source>
        <translation>Đang phân tích tuyến</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>tin nhắn</translation>
    </message>
    <message>
        <source>message</source>
        <translation>tin nhắn</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Bạn có một tin nhắn mới</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 mới</translation>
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
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>NỀN TẢNG</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>TỐI ƯU TRÒ CHƠI</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>BẰNG AI</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>Email hoặc mật khẩu không hợp lệ</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account</source>
        <translation>Vui lòng đăng nhập tại %1 để kích hoạt tài khoản</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>Vui lòng xác nhận email của bạn</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>Bạn không thể tham gia đợt thử nghiệm beta kín này</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>Lỗi nội bộ: </translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>Lỗi không xác định: </translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Email không được để trống</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Vui lòng nhập email hợp lệ</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>Nhập email</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Mật khẩu không được để trống</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Duy trì đăng nhập</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Đăng nhập Discord của bạn cần được xác nhận!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Corvane portal</source>
        <translation>Đến cổng thông tin Corvane</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>HOẶC</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Tiếp tục với Discord</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Chưa có tài khoản?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Đăng ký</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>Nhật ký đã ghi</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Thời gian | Sự kiện</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>Đã xóa máy chủ</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Your change could not be saved</source>
        <translation>Không thể lưu thay đổi của bạn</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>Đang đặt lại, vui lòng chờ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>Đã đặt lại cấu hình mạng. Hãy khởi động lại máy tính để hoàn tất.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>Đặt lại cấu hình mạng</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Khôi phục cửa sổ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Đang kiểm tra bản cập nhật...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.

Continue?</source>
        <translation>Các kết nối mạng của ứng dụng đi qua proxy sẽ bị đóng.

Tiếp tục?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>Tài khoản này vừa đăng nhập trên một thiết bị khác</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>Mỗi tài khoản chỉ có thể đăng nhập trên một thiết bị tại một thời điểm.</translation>
    </message>
    <message>
        <source>If you share a subscription with other members, use your own account. If you have none, ask the subscription&apos;s owner to register one for you.</source>
        <translation>Nếu bạn dùng chung gói đăng ký với người khác, hãy dùng tài khoản riêng của bạn. Nếu chưa có, hãy nhờ chủ gói đăng ký tạo một tài khoản cho bạn.</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>Xem thêm tại đây</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>OK, đóng</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Không thể khám phá mạng bằng tất cả các phương thức hiện có</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Liên hệ</translation>
    </message>
    <message>
        <source>Corvane may work improperly. Please contact the support.</source>
        <translation>Corvane có thể hoạt động không đúng. Vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Quy tắc kết nối đã được cập nhật</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Chúng tôi đã cập nhật các khu vực mạng cho Châu Á và Châu Đại Dương.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Với việc bổ sung Châu Đại Dương, các quy tắc hiện có có thể cần được cập nhật. Bạn đang có quy tắc kết nối dùng Châu Á, bạn có muốn thay đổi không?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Đổi sang Châu Đại Dương</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Giữ Châu Á</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Thay đổi chưa lưu</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Cài đặt chưa được lưu. Bạn có thực sự muốn rời đi?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Có, tôi muốn rời đi</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>TRẢI NGHIỆM </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>CHƠI GAME</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> CỦA BẠN</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>TỐI ƯU</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>&lt;b&gt;Công nghệ tối ưu bằng AI&lt;/b&gt; của chúng tôi đảm bảo kết nối ổn định.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>ĐÃ ĐẾN LÚC ĐƯA
KẾT NỐI CỦA BẠN LÊN</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>TẦM CAO MỚI!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Có &lt;b&gt;hơn 2000 tựa game&lt;/b&gt; để bạn &lt;br&gt;chơi trực tuyến với &lt;b&gt;chất lượng&lt;/b&gt; và&lt;br&gt;&lt;b&gt;tốc độ&lt;/b&gt; kết nối cao.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>VÌ SAO BẠN CHỌN CHÚNG TÔI ĐỂ NÂNG TẦM&lt;br&gt; &lt;b&gt;TRẢI NGHIỆM CHƠI GAME&lt;/b&gt; CỦA MÌNH?</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS thấp, chơi bị giật lag</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Không thể tối ưu tuyến máy chủ</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Hệ thống làm giảm hiệu năng</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping cao, phản hồi chậm</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Khó chọn máy chủ có độ trễ thấp nhất</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Kết nối không ổn định hoặc dao động</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Tạo tài khoản</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Đã hiểu!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>Áp dụng lớp phủ trong trò chơi</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>&quot;Tắt bộ đếm hiệu năng Windows&quot; đang được bật</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>Để áp dụng lớp phủ trong trò chơi, bạn phải tắt tùy chọn này trong Tăng FPS.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>Đưa tôi đến đó</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Đã áp dụng tuyến thành công!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Khởi động trò chơi và tận hưởng kết nối ổn định.</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>Không thể áp dụng tuyến</translation>
    </message>
    <message>
        <source>Choose a region or server for the game and try again.</source>
        <translation>Hãy chọn khu vực hoặc máy chủ cho trò chơi và thử lại.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Áp dụng tuyến</translation>
    </message>
    <message>
        <source>The Corvane proxy is currently disabled</source>
        <translation>Proxy Corvane hiện đang tắt</translation>
    </message>
    <message>
        <source>To optimize this connection, the Corvane proxy must be enabled.</source>
        <translation>Để tối ưu kết nối này, cần bật proxy Corvane.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Bật và áp dụng tuyến</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>Chọn máy chủ khác để tiếp tục tối ưu %1</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>Chọn khu vực hoặc máy chủ</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Khác nhau thế nào?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Tìm hiểu thêm </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>Không có đường đến máy chủ kiểm tra</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>Đa mạng</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Đã thay đổi mức ưu tiên mạng</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Internet của bạn sẽ ngắt kết nối trong giây lát để thay đổi có hiệu lực.
Nếu bạn chọn không áp dụng ngay, cài đặt sẽ có hiệu lực vào lần khởi động lại PC tiếp theo.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Có, khởi động lại kết nối</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>Đã đặt mức ưu tiên mạng!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Các kết nối của bạn đã được ưu tiên theo lựa chọn. Đa mạng đang hoạt động.</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Đã làm mới mạng</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Đã liệt kê tất cả các mạng khả dụng cho Đa mạng.</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Dùng đồng thời nhiều kết nối để tối ưu ứng dụng của bạn, tránh gián đoạn phiên chơi.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Làm mới mạng</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Kiểm tra xem có mạng mới nào khả dụng không.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>Đa mạng không được hỗ trợ ở chế độ &quot;Cũ - NDIS&quot;</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Đang nhận diện kết nối</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Bấm để bật Đa mạng</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Chỉ mất vài giây... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Dùng nhiều kết nối đồng thời. Lý tưởng cho người dùng có nhiều nhà mạng.</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>Chuyển sang &quot;Beta - WFP&quot; trong &lt;a href=&quot;settings&quot;&gt;Phương thức chuyển hướng gói tin&lt;/a&gt; (Cài đặt chung) để dùng Đa mạng.</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Nhà mạng:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 giao diện:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Chỉ hỗ trợ IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 công khai:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 công khai:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Chỉ hỗ trợ IPv4</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Lưu ý:</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>Để đảm bảo kết nối ổn định, bạn cần chọn ít nhất hai dịch vụ internet đang hoạt động.</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>Bạn cũng có thể chỉ chọn những giao diện mạng cụ thể mà bạn muốn dùng.</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>Chỉ dùng một dịch vụ internet sẽ không cải thiện độ ổn định.</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>Tất cả giao diện mạng được chọn đều sẽ tiêu tốn dữ liệu.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Tính năng này bị chặn trên hệ thống của bạn</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane không thể truy cập tài nguyên hệ thống cần thiết để chạy tính năng này.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Muốn biết nguyên nhân có thể là gì? &lt;a href=&apos;#&apos;&gt;Xem các giải pháp khả thi&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No usable network interface was found.</source>
        <translation>Không tìm thấy giao diện mạng nào dùng được.</translation>
    </message>
    <message>
        <source>No usable network interface found</source>
        <translation>Không tìm thấy giao diện mạng dùng được</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network connections reaches the internet. Connect one and refresh the networks.</source>
        <translation>Không kết nối mạng nào của máy tính này ra được internet. Hãy kết nối một mạng rồi làm mới danh sách mạng.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Vì sao tính năng này không khả dụng?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>Có điều gì đó trên hệ thống đang ngăn Corvane chạy tính năng này.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Nguyên nhân có thể:</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Bạn có thể thử:</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Nếu lỗi vẫn tiếp diễn, vui lòng</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>liên hệ bộ phận hỗ trợ</translation>
    </message>
    <message>
        <source>The packet driver is not set up: Corvane&apos;s data folder has no system/devices/nfcorvan entry</source>
        <translation>Chưa thiết lập driver gói tin: thư mục dữ liệu của Corvane không có mục system/devices/nfcorvan</translation>
    </message>
    <message>
        <source>Corvane lacks the network administration capability (CAP_NET_ADMIN) it needs to set the driver up</source>
        <translation>Corvane thiếu quyền quản trị mạng (CAP_NET_ADMIN) cần thiết để thiết lập driver</translation>
    </message>
    <message>
        <source>iptables or its NFQUEUE target is not available</source>
        <translation>iptables hoặc target NFQUEUE của nó không khả dụng</translation>
    </message>
    <message>
        <source>Create the entry system/devices/nfcorvan in Corvane&apos;s data folder</source>
        <translation>Tạo mục system/devices/nfcorvan trong thư mục dữ liệu của Corvane</translation>
    </message>
    <message>
        <source>Run Corvane as root in a network namespace of its own, for example with ip netns exec</source>
        <translation>Chạy Corvane với quyền root trong một network namespace riêng, ví dụ bằng ip netns exec</translation>
    </message>
    <message>
        <source>Start Corvane with --logging and read the NetFilter lines of client.log</source>
        <translation>Khởi động Corvane với --logging và đọc các dòng NetFilter trong client.log</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Corvane ON</source>
        <translation>Corvane BẬT</translation>
    </message>
    <message>
        <source>Corvane OFF</source>
        <translation>Corvane TẮT</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Không tìm thấy &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Không tìm thấy thứ bạn muốn? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Yêu cầu trò chơi &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Tin tức mới</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Xem tất cả bài viết</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Xem ngay!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Bạn có một tin nhắn mới</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 mới</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>tin nhắn</translation>
    </message>
    <message>
        <source>message</source>
        <translation>tin nhắn</translation>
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
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>Tăng tốc PC</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>Tinh chỉnh hệ thống</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Dọn dẹp RAM</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Cải thiện hiệu năng hệ thống</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Hiệu năng cao</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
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
        <translation>Kiểm tra ping khu vực thất bại</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Đã hoàn tất kiểm tra ping khu vực</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Đang đo ping cho các khu vực trò chơi đã chọn</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Có thể do sự cố mạng hoặc lỗi tạm thời.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Xem kết quả ping khu vực.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Chỉ mất vài giây...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Xem kết quả</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Kiểm tra lại ping</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Kiểm tra ping của trò chơi</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Xem ping của nhiều máy chủ trò chơi theo khu vực bạn chọn.</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Xem lịch sử</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Chọn trò chơi để đo ping</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Kết quả gần nhất</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Máy chủ tốt nhất</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Máy chủ kém nhất</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Khu vực máy chủ (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Khu vực máy chủ (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping cao nhất</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Máy chủ không phản hồi</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Không thể liên lạc với máy chủ ở khu vực này</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Chưa kiểm tra ping</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Corvane. Data will appear here.</source>
        <translation>Kiểm tra độ trễ của trò chơi khi không dùng Corvane. Dữ liệu sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Muốn kiểm tra hiệu năng? &lt;a href=&quot;#&quot;&gt;Chọn trò chơi để đo ping&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>Đánh giá kết nối của bạn</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Tệ</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Tuyệt vời</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Hãy giúp chúng tôi hiểu lựa chọn của bạn! Cho chúng tôi biết lý do. Ý kiến của bạn rất quan trọng!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Xóa bình luận</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Thêm bình luận</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Không hiển thị lại</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Thêm chi tiết</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>Dữ liệu của tôi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Nhà mạng</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Quốc gia</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Liên kết giới thiệu của tôi</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Kích hoạt</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Đã sao chép liên kết vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Bạn có chắc muốn đăng xuất không? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>Mật khẩu bạn nhận được là tạm thời. Vui lòng đặt lại mật khẩu ngay bây giờ.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Xác nhận mật khẩu mới</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Mật khẩu của bạn phải có:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Ít nhất 8 ký tự</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Ít nhất một chữ số</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Ít nhất một ký hiệu</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Ít nhất một chữ thường</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Ít nhất một chữ hoa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Rất tiếc, đã xảy ra lỗi!&lt;/b&gt; Vui lòng thử lại, nếu sự cố vẫn tiếp diễn, hãy liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Xác nhận và đăng nhập</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>Đang tìm bản cập nhật... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Xác minh tệp quy tắc proxy</translation>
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
        <translation>%1%</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Đang dùng</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Khả dụng</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Vì sao tính năng này không khả dụng?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>Có điều gì đó trên hệ thống đang ngăn Corvane chạy tính năng này.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Nguyên nhân có thể:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Thiếu quyền quản trị viên</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Phần mềm diệt virus, tường lửa hoặc phần mềm bảo mật khác đang chặn quyền truy cập</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Bạn có thể thử:</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Kiểm tra cài đặt phần mềm diệt virus và tường lửa</translation>
    </message>
    <message>
        <source>Running in a container or user namespace, which never has the machine&apos;s CAP_SYS_NICE</source>
        <translation>Chạy trong container hoặc user namespace, nơi không bao giờ có CAP_SYS_NICE của máy</translation>
    </message>
    <message>
        <source>Run Corvane as root, or give it CAP_SYS_NICE: freeing other programs&apos; memory needs it</source>
        <translation>Chạy Corvane với quyền root hoặc cấp cho nó CAP_SYS_NICE: cần có để giải phóng bộ nhớ của chương trình khác</translation>
    </message>
    <message>
        <source>Run Corvane outside a container or user namespace</source>
        <translation>Chạy Corvane bên ngoài container hoặc user namespace</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Tính năng này bị chặn trên hệ thống của bạn</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane không thể truy cập tài nguyên hệ thống cần thiết để chạy tính năng này.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Muốn biết nguyên nhân có thể là gì? &lt;a href=&apos;#&apos;&gt;Xem các giải pháp khả thi&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Danh sách cho phép</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Không dọn dẹp các ứng dụng này</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Thêm ứng dụng</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Chưa thêm ngoại lệ nào</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Giữ nguyên các ứng dụng thiết yếu của bạn</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Không muốn dọn dẹp một ứng dụng cụ thể? &lt;a href=&apos;#&apos;&gt;Thêm ứng dụng&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>Đã cập nhật danh sách cho phép!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>Đã xóa %1.</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Dọn dẹp bộ nhớ thành công</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>Đã giải phóng %1 GB RAM.</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Dọn dẹp RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Tăng hiệu năng hệ thống bằng cách dọn dẹp bộ nhớ không cần thiết.&lt;br&gt;Hữu ích sau thời gian dài sử dụng hoặc khi đang chạy nhiều ứng dụng.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Cần dọn dẹp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Dọn dẹp</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Đã dùng</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Trống</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>Tổng %1 GB</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>Không thể dọn dẹp bộ nhớ</translation>
    </message>
    <message>
        <source>No memory could be freed on this system.</source>
        <translation>Không giải phóng được bộ nhớ nào trên hệ thống này.</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>Đã giải phóng %1 MB RAM.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Giám sát máy chủ</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Theo dõi biến động ping của kết nối theo thời gian thực.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>Địa chỉ IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Xem nhật ký</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Tất cả chỉ số</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 phút</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 phút</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 phút</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 phút</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | giây</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Đã tắt giám sát</translation>
    </message>
    <message>
        <source>Measure your connection without Corvane. Data will appear.</source>
        <translation>Đo kết nối của bạn khi không dùng Corvane. Dữ liệu sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>Xem theo dõi ping máy chủ? &lt;a href=&quot;#&quot;&gt; Bật&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Thêm máy chủ</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (Mặc định)</translation>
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
        <translation>Nhập host hoặc IP máy chủ</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Lỗi!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Host này đã được giám sát.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Hãy thử host hoặc địa chỉ IP khác. &lt;a href=&quot;#&quot;&gt;Thử lại&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>Thế giới</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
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
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Tự động chọn máy chủ</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Corvane tự động chọn các tuyến hiệu quả nhất cho kết nối của bạn, tối ưu dựa trên khu vực trò chơi, trên phạm vi toàn cầu hoặc châu lục.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Giảm độ trễ và tăng độ ổn định mà không cần biết vị trí máy chủ trò chơi.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Chọn máy chủ thủ công</translation>
    </message>
    <message>
        <source>You select the Corvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Bạn chọn máy chủ Corvane gần máy chủ trò chơi nhất để tối ưu kết nối và có thể giảm độ trễ.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Giảm độ trễ và tăng độ ổn định, hoặc buộc dùng một khu vực cụ thể bằng cách chọn máy chủ gần đó.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Chọn máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Corvane tự động chọn các tuyến hiệu quả nhất cho kết nối của bạn, tối ưu dựa trên khu vực của máy chủ cộng đồng.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Giảm độ trễ và tăng độ ổn định khi kết nối tới máy chủ cộng đồng.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Chọn tuyến cho %1</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Khi nào nên dùng?</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Chọn khu vực bạn sẽ chơi, chúng tôi sẽ tìm máy chủ gần nhất của mình.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Chọn một máy chủ của chúng tôi gần với máy chủ bạn sẽ chơi.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Chọn một trong các máy chủ cộng đồng được liệt kê mà bạn muốn kết nối.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Khác nhau thế nào?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Corvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Lưu ý.&lt;/b&gt; Để đảm bảo ổn định và giảm độ trễ khi chọn thủ công, bạn phải chọn máy chủ Corvane gần máy chủ trò chơi nhất, nếu không dịch vụ có thể kém hiệu quả.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Tìm hiểu thêm </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>tự động</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>thủ công</translation>
    </message>
    <message>
        <source>community</source>
        <translation>cộng đồng</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>Yêu cầu trò chơi hoặc chương trình mới</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>Yêu cầu trò chơi</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>Giám sát hoạt động mạng để tạo yêu cầu trò chơi/chương trình mới</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>Tên chính thức của ứng dụng</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>Máy chủ không chính thức</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>Tên máy chủ không chính thức</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>Trình phân tích mạng</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Chẩn đoán kết nối</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Kết quả gần nhất</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Kết quả từ lịch sử</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Nhà mạng</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Địa chỉ IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Vị trí người dùng</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Duyệt web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Gọi thoại</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Xem video 4K trực tuyến</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Họp trực tuyến</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Chơi game độ trễ thấp</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Hoạt động</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Cho thấy kết nối của bạn hoạt động thế nào trong các hoạt động khác nhau, kể cả khi mạng đang tải nặng.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu năng</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Chỉ số:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Tải xuống: &gt; 2 Mb/s | Tải lên: &gt; 100 Kb/s | Độ trễ: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Tải xuống: &gt; 100 Kb/s | Tải lên: &gt; 100 Kb/s | Độ trễ (phân vị 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Xem video 4K trực tuyến</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Tải xuống: &gt; 25 Mb/s | Độ trễ (phân vị 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Tải xuống: &gt; 10 Mb/s | Tải lên: &gt; 5 Mb/s | Độ trễ (phân vị 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Tải xuống: &gt; 10 Mb/s | Tải lên: &gt; 3 Mb/s | Độ trễ (phân vị 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>Trong điều kiện lý tưởng</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Trong điều kiện tải</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Cho thấy thời gian dữ liệu đi giữa thiết bị của bạn và máy chủ. Độ trễ càng thấp, kết nối phản hồi càng nhanh.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Không tải</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Khi tải (Tải xuống)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Khi tải (Tải lên)</translation>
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
        <translation>Cho thấy kết nối của bạn xử lý lưu lượng lớn như thế nào. Độ trễ tăng càng ít thì càng ổn định.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Độ trễ tăng &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Độ trễ tăng &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Độ trễ tăng &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Độ trễ tăng &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Độ trễ tăng &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Độ trễ tăng &gt;= 400 ms</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Dữ liệu đã dùng:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Ping trung bình:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Jitter:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>Tốc độ bạn nhận dữ liệu từ internet, chẳng hạn khi tải tệp hoặc xem video trực tuyến. Tốc độ càng cao, bạn truy cập nội dung trực tuyến càng nhanh.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>Tốc độ bạn gửi dữ liệu lên internet, chẳng hạn khi tải tệp lên hoặc phát video trực tiếp. Tốc độ tải lên càng cao thì tải lên càng nhanh.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>Độ trễ trung bình</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Gói tin</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Số gói tin đã gửi và đã nhận.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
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
        <translation>UDP là giao thức dùng để gửi dữ liệu nhanh mà không kiểm tra từng phần có đến đúng hay không. Giao thức này rất phù hợp với các hoạt động cần tốc độ và chấp nhận mất mát nhỏ, như chơi game trực tuyến và phát trực tiếp.</translation>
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
        <translation>TCP đảm bảo mọi dữ liệu đến nơi an toàn và đúng thứ tự. Giao thức này tin cậy hơn nhưng chậm hơn UDP một chút, rất phù hợp cho các hoạt động như duyệt web hoặc tải tệp.</translation>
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
        <translation>ICMP là giao thức dùng để kiểm tra trạng thái mạng, như khi bạn &quot;ping&quot; để kiểm tra kết nối. Giao thức này không dùng để truyền dữ liệu như UDP và TCP mà giúp chẩn đoán sự cố mạng.</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Thống kê MTR</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Cho thấy các chặng mà kết nối của bạn đi qua để đến máy chủ. Giúp bạn kiểm tra xem có chỗ nào bị chậm hoặc mất dữ liệu trên đường đi không.</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Định tuyến</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>Độ trễ (còn gọi là ping) là thời gian dữ liệu đi từ thiết bị của bạn đến máy chủ và quay lại. Độ trễ càng thấp, phản hồi càng nhanh.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Hết thời gian chờ</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Mất</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Tốt nhất</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Kém nhất</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Gần nhất</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>Trạng thái máy chủ DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS chuyển đổi địa chỉ các trang web bạn truy cập. Tại đây, bạn có thể xem máy chủ DNS phản hồi nhanh thế nào, cho biết nó có hoạt động tốt và đủ nhanh hay không.</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Phản hồi trung bình</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Không phản hồi</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Chậm nhất</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Nhanh nhất</translation>
    </message>
    <message>
        <source>DNS resolution test failed</source>
        <translation>Kiểm tra phân giải DNS thất bại</translation>
    </message>
    <message>
        <source>Protocol latency test failed</source>
        <translation>Kiểm tra độ trễ giao thức thất bại</translation>
    </message>
    <message>
        <source>Connection performance test failed</source>
        <translation>Kiểm tra hiệu suất kết nối thất bại</translation>
    </message>
    <message>
        <source>Data routing test failed</source>
        <translation>Kiểm tra định tuyến dữ liệu thất bại</translation>
    </message>
    <message>
        <source>Results may be partial</source>
        <translation>Kết quả có thể chưa đầy đủ</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Corvane server</source>
        <translation>Máy chủ Corvane</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Ping cao nhất</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Ping gần nhất</translation>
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
        <translation>Bắt buộc</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Tìm hiểu thêm&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Chia sẻ lên mạng xã hội.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>KHOE NGAY!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Chỉ số đẹp?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Thể hiện ngay!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Kết nối có vấn đề?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Hãy cho bạn bè biết!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Chơi không ổn định?</translation>
    </message>
    <message>
        <source>Optimize with Corvane!</source>
        <translation>Tối ưu với Corvane!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Xuất kết quả</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Kết quả quét trước đây</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu năng</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Định tuyến</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Đang xác minh phân giải DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Đang kiểm tra thời gian phản hồi của máy chủ DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Đang đo tốc độ phân giải DNS trung bình...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Đang đánh giá vị trí máy chủ...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Đang kiểm tra độ trễ giao thức</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Đang đo jitter để đánh giá việc truyền dữ liệu...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Đang kiểm tra độ trễ trung bình của từng giao thức...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Đang theo dõi tốc độ truyền gói tin...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Đang đo mất gói để kiểm tra kết nối...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Đang đo hiệu năng kết nối</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Đang đo bufferbloat...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Đang kiểm tra độ trễ khi không tải, khi tải xuống và tải lên...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Đang phân tích hiệu năng cho duyệt web, gọi thoại và chơi game...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Đang đo tốc độ tải xuống dữ liệu...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Đang xác minh tốc độ tải lên...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Đang phân tích định tuyến dữ liệu</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Đang đo độ trễ của từng tuyến...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Đang theo dõi mất gói tại mỗi chặng...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Đang giám sát dữ liệu gửi và nhận...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Đang đánh giá thời gian phản hồi...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Đang xác định các tuyến có độ trễ cao...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Đã quét xong</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Xem kết quả của bạn ngay</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Đang lấy cấu hình...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Đang lấy danh sách máy chủ...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Đang chọn máy chủ tốt nhất dựa trên ping...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Đang bắt đầu kiểm tra bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Đang bắt đầu kiểm tra tải xuống...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Đang kiểm tra tốc độ tải xuống...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Đang bắt đầu kiểm tra tải lên...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Đang kiểm tra tốc độ tải lên...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Quét thất bại!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Xem kết quả</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>Bạn muốn phân tích gì?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Chọn các khía cạnh của kết nối internet cần phân tích. Bỏ chọn những mục không cần, hoặc giữ chọn tất cả để chẩn đoán mạng toàn diện.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>Xác minh phân giải DNS</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Kiểm tra xem máy chủ DNS hiện tại có hoạt động không. Điều này đảm bảo truy cập nhanh và an toàn tới máy chủ trò chơi.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>Phân giải DNS</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Khi bạn khởi động trò chơi, thiết bị sẽ lập tức chuyển tên miền thành địa chỉ IP, kết nối bạn với máy chủ trò chơi một cách liền mạch.

Phân giải DNS nhanh giúp bạn vào trận không chậm trễ.

Điều này rất quan trọng cho trải nghiệm mượt mà khi từng giây đều có giá trị.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Đo hiệu năng kết nối</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Kiểm tra tốc độ kết nối và đánh giá các yếu tố chính ảnh hưởng đến chất lượng để chơi nhanh, mượt và không giật lag.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Tốc độ kết nối</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>Tốc độ kết nối đo mức độ nhanh của dữ liệu đi từ thiết bị của bạn đến máy chủ trò chơi.

Tốc độ càng cao, trò chơi càng mượt, thao tác của bạn được ghi nhận theo thời gian thực.

Kiểm tra thông lượng cho biết kết nối xử lý khối lượng dữ liệu lớn ra sao trong những trận đấu căng thẳng, giúp bạn luôn dẫn trước.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Kiểm tra độ trễ giao thức</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Đánh giá độ ổn định và hiệu năng kết nối trên các giao thức UDP, TCP và ICMP bằng cách đo độ trễ, jitter và mất gói.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Chất lượng kết nối</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>Chất lượng kết nối không chỉ là tốc độ mà còn là độ tin cậy và tính ổn định.

Ping thấp giúp phản hồi nhanh hơn.

Kiểm tra mất gói đảm bảo dữ liệu của bạn đến được máy chủ, tránh mất kết nối.

Đo jitter và bufferbloat đảm bảo kết nối luôn ổn định, giúp trận đấu mượt mà và liền mạch.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Phân tích định tuyến dữ liệu</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Kiểm tra đường đi của dữ liệu để tìm điểm nghẽn. Đồng thời giám sát kết nối giữa các vị trí mạng.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Định tuyến dữ liệu</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>Định tuyến dữ liệu vạch ra hành trình dữ liệu của bạn đi đến và về từ máy chủ trò chơi, giúp kết nối luôn mượt mà, không giật lag.

Các công cụ như MTR theo dõi đường đi này, phát hiện mọi điểm nghẽn có thể làm bạn chậm lại.

Bằng cách tối ưu các tuyến này, chúng tôi giảm độ trễ, đảm bảo trò chơi mượt mà và phản hồi nhanh.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed!</source>
        <translation>Xuất thất bại!</translation>
    </message>
    <message>
        <source>The scanner result could not be saved as PNG.</source>
        <translation>Không thể lưu kết quả quét dưới dạng PNG.</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Đã xuất xong!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Đã lưu kết quả quét dưới dạng PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Chẩn đoán kết nối</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Quét mạng để xác định các sự cố tiềm ẩn và phân tích hiệu năng.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Xuất kết quả</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Xem lịch sử</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Chạy quét</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Chưa chạy quét</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Corvane. Data will appear.</source>
        <translation>Chạy quét để phân tích kết nối khi không dùng Corvane. Dữ liệu sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Sẵn sàng bắt đầu? &lt;a href=&quot;#&quot;&gt;Chạy quét&lt;/a&gt;</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Tệp có tên &quot;%1&quot; đã tồn tại. Bạn có muốn thay thế không?</translation>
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
        <translation>%1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Trò chơi</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Thoại</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Trình khởi chạy</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Phát trực tuyến</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Trình giả lập</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Đang xác thực quyền truy cập</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Vui lòng chờ hoặc &lt;a href=&quot;%1&quot;&gt; tiếp tục mà không tự động đăng nhập &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Không thể thêm máy chủ này. Vui lòng thử lại hoặc liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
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
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Thấp nhất</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Cao nhất</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tỷ lệ</translation>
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
        <translation>Tăng đột biến</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Số lần</translation>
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
        <translation>Bắc Mỹ</translation>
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
        <source>South America</source>
        <translation>Nam Mỹ</translation>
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
        <source>CUSTOM REGIONS</source>
        <translation>KHU VỰC TÙY CHỈNH</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>KHU VỰC</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>MÁY CHỦ</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Tìm khu vực</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Tìm máy chủ</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>KẾT QUẢ</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Không tìm thấy &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Chưa như mong đợi? &lt;a href=&quot;#&quot;&gt; Trung tâm trợ giúp &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Đề xuất)</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Cập nhật ping</translation>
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
        <translation>Chương trình</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Trò chơi</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Thoại</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Trình khởi chạy</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Phát trực tuyến</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Trình giả lập</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Trình phân tích mạng</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Tăng tốc PC</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Đa mạng</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Điều tiết lưu lượng</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Không thể lấy cấu hình kiểm tra tốc độ</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Cấu hình kiểm tra tốc độ không hợp lệ</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Không lấy được máy chủ kiểm tra nào</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Máy chủ kiểm tra không phản hồi</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Không thể phân giải địa chỉ máy chủ kiểm tra</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Không có dữ liệu nào được truyền trong lúc kiểm tra tải xuống</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Kiểm tra sơ bộ tải xuống thất bại</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Không có dữ liệu nào được truyền trong lúc kiểm tra tải lên</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Kiểm tra sơ bộ tải lên thất bại</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Corvane.&lt;/font&gt;</source>
        <translation>Xem &lt;font color=&apos;#EBECED&apos;&gt; kết nối của bạn &lt;/font&gt; hoạt động thế nào &lt;font color=&apos;#EBECED&apos;&gt;khi không có Corvane.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Tiếp tục để &lt;font color=&apos;#EBECED&apos;&gt;khám phá &lt;/font&gt; những vấn đề &lt;font color=&apos;#EBECED&apos;&gt;chúng tôi có thể giúp bạn &lt;/font&gt; phát hiện với &lt;font color=&apos;#EBECED&apos;&gt;ba công cụ mạnh mẽ &lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;miễn phí.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Không biết điều gì đang &lt;font color=&apos;#EBECED&apos;&gt;làm chậm&lt;/font&gt; &lt;font color=&apos;#EBECED&apos;&gt;internet&lt;/font&gt; của bạn?</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Lạc lối trong &lt;font color=&apos;#EBECED&apos;&gt;chi tiết kỹ thuật &lt;/font&gt;khi cố &lt;font color=&apos;#EBECED&apos;&gt;hiểu kết nối của mình&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Gói &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; của bạn có &lt;font color=&apos;#EBECED&apos;&gt;theo kịp nhu cầu chơi game&lt;/font&gt; không?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Không biết &lt;font color=&apos;#EBECED&apos;&gt;điều gì ảnh hưởng &lt;/font&gt; đến kết nối &lt;font color=&apos;#EBECED&apos;&gt; trong các hoạt động khác nhau&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Chán cảnh &lt;font color=&apos;#EBECED&apos;&gt;vào máy chủ &lt;/font&gt; rồi mới &lt;font color=&apos;#EBECED&apos;&gt;phát hiện ping cao &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Thử &lt;font color=&apos;#EBECED&apos;&gt;nhiều máy chủ &lt;/font&gt; chỉ để tìm &lt;font color=&apos;#EBECED&apos;&gt;ping tốt nhất &lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Đã tối ưu</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Khả dụng</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Tắt bộ đếm hiệu năng Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Tắt giám sát của Windows để giải phóng tài nguyên CPU và cải thiện hiệu năng trò chơi.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Nếu bạn thích xem thống kê hiệu năng hệ thống chi tiết khi chơi hoặc thường xuyên điều chỉnh hiệu năng PC, có lẽ bạn nên giữ giám sát ở trạng thái bật.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Hiệu năng tối đa cho trò chơi</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Ưu tiên xử lý cho trò chơi, giảm thiểu ảnh hưởng của các chương trình khác.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Nếu bạn đã có một cỗ máy &quot;quái vật&quot; chạy mọi thứ ở mức ultra, có thể bạn sẽ chẳng thấy khác biệt. Nhưng ai bảo bạn muốn tiết kiệm điện, đúng không?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Ưu tiên thấp nhất cho tiến trình nền</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Giảm mức ưu tiên của các dịch vụ nền và giải phóng thêm tài nguyên cho trò chơi.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Nếu bạn thường dùng các chương trình nặng song song với trò chơi (như quay hoặc phát trực tiếp), bật ưu tiên thấp nhất có thể ảnh hưởng đến hiệu năng của các tác vụ đó.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Tắt tiết kiệm điện cho mạng</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Tắt các tính năng tiết kiệm điện của mạng để cải thiện độ ổn định kết nối.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Nếu bạn chỉ duyệt web hoặc xem livestream, tiết kiệm chút điện có thể là ý hay. Nhưng nếu nhiệm vụ của bạn là chiến thắng, chế độ tiết kiệm điện có thể cản trở bạn.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Tắt ghi hình nền của Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Tắt tính năng tự động ghi hình và chụp màn hình để giải phóng tài nguyên và tăng FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Nếu bạn thích tự động ghi lại những pha xử lý hay nhất và không muốn bỏ lỡ khoảnh khắc đỉnh cao nào, có lẽ bạn nên giữ tính năng này ở trạng thái bật.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Giữ tất cả nhân hoạt động</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Giữ tất cả nhân CPU hoạt động để đảm bảo hiệu năng tối đa.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Nếu mục tiêu của bạn là tiết kiệm điện và bạn đang chơi trò chơi nhẹ, có thể bạn không cần tất cả nhân luôn hoạt động.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Tắt dấu thời gian truy cập gần nhất của NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Tắt ghi nhận tệp truy cập gần đây để cải thiện hiệu năng ổ đĩa.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Nếu bạn dùng PC để làm việc với nhiều tệp và cần lịch sử truy cập để sắp xếp hoặc sao lưu, tốt hơn nên giữ tính năng này ở trạng thái bật.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Tắt SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Tắt SuperFetch để giải phóng thêm RAM cho trò chơi.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Nếu bạn thường chuyển đổi nhanh giữa nhiều chương trình và trò chơi, tắt tính năng này có thể khiến chúng tải chậm hơn khi không được sử dụng.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Tắt lập chỉ mục tệp của Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Tắt lập chỉ mục tệp của Windows, giải phóng ổ đĩa cho các hoạt động khác.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Nếu bạn thường dùng tìm kiếm nhanh để tìm tệp trên PC và phụ thuộc vào nó cho công việc, có lẽ bạn nên giữ lập chỉ mục ở trạng thái bật.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Chế độ hiệu năng tối thượng</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Bật gói nguồn Hiệu năng tối thượng.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Nếu bạn đang dùng laptop không cắm sạc hoặc cần giảm tiêu thụ điện, tính năng này có thể làm tăng đáng kể mức tiêu thụ điện, ảnh hưởng đến thời lượng pin.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Khởi động lại máy tính để áp dụng thay đổi.</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>Sau khi khởi động lại, bạn sẽ có thể bật lớp phủ trong trò chơi.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Bạn sẽ cần khởi động lại máy tính</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Tính năng không khả dụng</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Không khuyến nghị nếu...</translation>
    </message>
    <message>
        <source>Network power-saving</source>
        <translation>Tiết kiệm điện cho mạng</translation>
    </message>
    <message>
        <source>This turns off power-saving on the network adapters of Corvane&apos;s Windows settings model. This system&apos;s network connection is not interrupted.</source>
        <translation>Thao tác này tắt tiết kiệm điện trên các bộ điều hợp mạng trong mô hình cài đặt Windows của Corvane. Kết nối mạng của hệ thống này không bị gián đoạn.</translation>
    </message>
    <message>
        <source>Yes, turn it off</source>
        <translation>Có, tắt</translation>
    </message>
    <message>
        <source>On Linux these tweaks change Corvane&apos;s Windows settings model, not this system; process priorities and memory figures are real.</source>
        <translation>Trên Linux, các tinh chỉnh này thay đổi mô hình cài đặt Windows của Corvane, không phải hệ thống này; mức ưu tiên tiến trình và số liệu bộ nhớ là thật.</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Tiến trình</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Phát hiện lúc</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Gói tin đã gửi</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Gói tin đã nhận</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Network Reset</source>
        <translation>Đặt lại mạng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Có, đặt lại</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Speed limit applied</source>
        <translation>Đã áp dụng giới hạn tốc độ</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Điều tiết lưu lượng</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Corvane</source>
        <translation>Giới hạn tốc độ cho các kết nối ngoài Corvane</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>Điều tiết lưu lượng không được hỗ trợ ở chế độ NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>Chuyển sang chế độ WFP trong &lt;a href=&quot;#&quot;&gt; Cài đặt chung &lt;/a&gt; để dùng Điều tiết lưu lượng.</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>Đã tắt Điều tiết lưu lượng</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Corvane.</source>
        <translation>Giới hạn tốc độ các kết nối ngoài Corvane của bạn.</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>Việc này sẽ không ảnh hưởng đến tối ưu tuyến của bạn. &lt;a href=&quot;#&quot;&gt; Bật &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>Giới hạn tải xuống (MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>Giới hạn tải lên (MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>Chỉ giới hạn khi proxy của tôi chậm</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Đặt lại cài đặt</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Bạn có chắc muốn đặt lại cài đặt không?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Enable Traffic Shaper</source>
        <translation>Bật Điều tiết lưu lượng</translation>
    </message>
    <message>
        <source>Speed limits for external connections</source>
        <translation>Giới hạn tốc độ cho kết nối bên ngoài</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Đặt lại cài đặt</translation>
    </message>
    <message>
        <source>Add Exceptions</source>
        <translation>Thêm ngoại lệ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Chúng tôi không khuyến nghị chỉ dùng một tuyến trừ khi băng thông của bạn bị hạn chế. &lt;b&gt; Trải nghiệm chơi của bạn có thể bị ảnh hưởng &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>corvane::AppUpdater</name>
    <message>
        <source>Update failed</source>
        <translation>Cập nhật thất bại</translation>
    </message>
    <message>
        <source>Updating to </source>
        <translation>Đang cập nhật lên </translation>
    </message>
</context>
<context>
    <name>corvane::AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Lỗi sổ đăng ký ứng dụng</translation>
    </message>
</context>
<context>
    <name>corvane::ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
</context>
<context>
    <name>corvane::ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
</context>
<context>
    <name>corvane::CorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Đang chạy: %1 (%2)</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Đang dừng proxy</translation>
    </message>
    <message>
        <source>Closing Corvane</source>
        <translation>Đang đóng Corvane</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Vui lòng khởi động lại hệ thống để dùng driver NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Không có phương thức chuyển hướng gói tin nào khả dụng</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>Lỗi proxy</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Đang khởi động proxy</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>Các kết nối mạng của ứng dụng đi qua proxy sẽ bị đóng.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Tiếp tục?</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Đang thay đổi phương thức chuyển hướng gói tin</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>sang %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Proxy không hoạt động</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Corvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Có vẻ tường lửa đang chặn driver của Corvane. Phương thức chuyển hướng gói tin sẽ được thay đổi để thử khắc phục sự cố.</translation>
    </message>
    <message>
        <source>Firewall blocked Corvane.</source>
        <translation>Tường lửa đã chặn Corvane.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Corvane to exceptions. If error persist contact our support.</source>
        <translation>Vui lòng tắt tường lửa hoặc thêm Corvane vào danh sách ngoại lệ. Nếu lỗi vẫn tiếp diễn, hãy liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>Corvane carries a game&apos;s traffic through a packet driver, and this Linux system has none. The demo started with scripts/run provides one in a private network namespace; the README&apos;s section &quot;What the Linux build does not do&quot; explains it.</source>
        <translation>Corvane chuyển lưu lượng của trò chơi qua một driver gói tin, nhưng hệ thống Linux này không có driver đó. Bản demo chạy bằng scripts/run cung cấp driver trong một namespace mạng riêng; mục &quot;What the Linux build does not do&quot; trong README có giải thích.</translation>
    </message>
</context>
<context>
    <name>corvane::Diagnostics</name>
    <message>
        <source>Connecting...</source>
        <translation>Đang kết nối...</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server...</source>
        <translation>Đang kết nối tới máy chủ chẩn đoán...</translation>
    </message>
    <message>
        <source>Diagnostics connection error</source>
        <translation>Lỗi kết nối chẩn đoán</translation>
    </message>
    <message>
        <source>Diagnostics server error</source>
        <translation>Lỗi máy chủ chẩn đoán</translation>
    </message>
</context>
<context>
    <name>corvane::FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation>Lỗi mạng %1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Tuyến IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Tuyến IPv4</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
</context>
<context>
    <name>corvane::GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>Tiến trình</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Phát hiện lúc</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>Gói tin đã gửi</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>Gói tin đã nhận</translation>
    </message>
</context>
<context>
    <name>corvane::GeneralSettingsController</name>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Driver &quot;Beta - WFP&quot; không khả dụng</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Driver &quot;Cũ - NDIS&quot; không khả dụng</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Không thể thay đổi phương thức chuyển hướng gói tin</translation>
    </message>
</context>
<context>
    <name>corvane::LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>Đang tải ứng dụng</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Đang tải cấu hình</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Discord sign-in needs port %1 on this computer, which is in use</source>
        <translation>Đăng nhập Discord cần cổng %1 trên máy tính này, nhưng cổng đó đang được sử dụng</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Corvane app</source>
        <translation>Xác thực thành công. Bạn có thể đóng trang này và quay lại ứng dụng Corvane</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>Máy chủ xác thực đã thay đổi. Vui lòng nhập lại email và mật khẩu.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Đang đăng nhập</translation>
    </message>
    <message>
        <source>The service&apos;s certificate is not trusted. If you gave Corvane a trust store (the --trust-store option), make sure it holds the certificate of the authority that issued the service&apos;s one.</source>
        <translation>Chứng chỉ của dịch vụ không được tin cậy. Nếu bạn đã chỉ định cho Corvane một kho tin cậy (tùy chọn --trust-store), hãy đảm bảo kho đó chứa chứng chỉ của tổ chức đã cấp chứng chỉ cho dịch vụ.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was issued for another name than the address Corvane connected to. Check the service address (the --ws option) and your network.</source>
        <translation>Chứng chỉ của dịch vụ được cấp cho một tên khác với địa chỉ mà Corvane đã kết nối. Hãy kiểm tra địa chỉ dịch vụ (tùy chọn --ws) và mạng của bạn.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate has expired. Check this computer&apos;s date and time; if they are right, the service has to renew its certificate.</source>
        <translation>Chứng chỉ của dịch vụ đã hết hạn. Hãy kiểm tra ngày giờ của máy tính này; nếu chúng đúng, dịch vụ cần gia hạn chứng chỉ.</translation>
    </message>
</context>
<context>
    <name>corvane::MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>corvane::NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Tuyến:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Không thể khám phá mạng bằng %1 vì nhà mạng của bạn giới hạn số lượng yêu cầu.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Đổi phương thức sang %1 và thử lại?</translation>
    </message>
</context>
<context>
    <name>corvane::RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>Đã mất</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Đã thiết lập</translation>
    </message>
</context>
<context>
    <name>corvane::WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutCorvane</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>近一個月新增遊戲</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>支援的遊戲總數</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>本週連線總數</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>伺服器數量</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>關於 Corvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>允許清單已更新！</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>已將 %1 個%2加入允許清單。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>新增應用程式</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>讓重要的應用程式不受影響</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>執行中的處理程序</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>瀏覽檔案</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>從執行中的處理程序選擇</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>加入允許清單</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>不是程式</translation>
    </message>
    <message>
        <source>%1 cannot be run, so it cannot go on the allow list.</source>
        <translation>%1 無法執行，因此不能加入允許清單。</translation>
    </message>
    <message>
        <source>Select a program or drag &amp; drop it here</source>
        <translation>選擇程式，或將其拖放到這裡</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>選擇程式</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>優先使用本地路線</translation>
    </message>
    <message>
        <source>Corvane will give preference to routes from your location</source>
        <translation>Corvane 會優先使用來自你所在位置的路線</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>優先使用 IPv6 路線</translation>
    </message>
    <message>
        <source>Corvane will give preference to IPv6 routes</source>
        <translation>Corvane 會優先使用 IPv6 路線</translation>
    </message>
    <message>
        <source>Download from Corvane CDN</source>
        <translation>從 Corvane CDN 下載</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>使用指定的遊戲伺服器</translation>
    </message>
    <message>
        <source>Tressway® routes</source>
        <translation>Tressway® 路線</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>TCP 路線</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>UDP 路線</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>美國西部</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>北加州 / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>北美</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>美國東部</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>北維吉尼亞 / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>歐洲西部</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>愛爾蘭 / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>歐洲中部</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>法蘭克福 / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>亞太東北部</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>東京 / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>南美</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>開普敦 / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>中東</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>巴林 / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>中東</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>亞太南部</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>孟買 / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>亞太東南部</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>雪梨 / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;進入競技場！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs:&lt;/b&gt; where champions connect!</source>
        <translation>在&lt;b&gt;首屆 &lt;/b&gt;全國&lt;b&gt;錦標賽&lt;/b&gt;中展現實力 &lt;br&gt; &lt;b&gt;角逐現金大獎。&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs：&lt;/b&gt;冠軍在此連線！</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>為你推薦</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>了解如何設定遊戲。</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>推薦</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>此遊戲不支援 %1 伺服器選擇。</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>社群伺服器</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>語言已變更</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>最大 (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>最小 (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>視窗大小已變更</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP 通訊協定</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP 通訊協定</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>連線導向的通訊協定，通訊可靠且功能豐富。</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>無連線的即時傳輸通訊協定，通訊速度較快，但可靠性較差。</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>官方網站</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>最佳化伺服器</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>冒險</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>街機</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>大逃殺</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>卡牌</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>合作</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>格鬥</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>砍殺</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>恐怖</translation>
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
        <translation>競速</translation>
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
        <translation>沙盒</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>射擊</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>模擬</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>類魂</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>運動</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>策略</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>生存</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>塔防</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>集換式卡牌</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>回合制</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>運作方式</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>探索並暢玩</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Corvane optimization, ensuring better network performance for private games.</source>
        <translation>在最棒的社群伺服器上遊玩，享受免費的 Corvane 最佳化，讓私人對戰也有更好的網路表現。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>我的最愛</translation>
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
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>沒有符合搜尋或篩選條件的內容。</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>看看其他選項。&lt;a href=&quot;#&quot;&gt;查看所有遊戲&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>前往連線</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
        <translation>%1 連線詳細資訊</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>整體狀態</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane 伺服器</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>遊戲伺服器</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>通訊協定 / 連接埠</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>最高 Ping</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>最低 Ping</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>最近 Ping</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>平均 Ping</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>資料連線</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>已傳送位元組</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>已接收位元組</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>Ping 圖表</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>路線詳細資訊</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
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
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane 伺服器</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>遊戲伺服器</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>已啟用多重網路</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我們正同時使用多個連線來最佳化你的應用程式，避免工作階段中斷。</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>連線詳細資訊</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>沒有作用中的連線</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>開啟最佳化以獲得更好的效能，資料會顯示在這裡。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要協助嗎？&lt;a href=&quot;#&quot;&gt; 教學 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsWaitingConnection</name>
    <message>
        <source>No active connections</source>
        <translation>沒有作用中的連線</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>開啟最佳化以獲得更好的效能，資料會顯示在這裡。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要協助嗎？&lt;a href=&quot;#&quot;&gt; 教學 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>你想在哪裡檢測 Ping？</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>選擇要分析的遊戲和伺服器。取消勾選不需要的項目，或保持全選以檢測所有可用的伺服器。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 個可用的伺服器地區</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>更換遊戲</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>伺服器地區</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>伺服器位置</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>無法測量 Ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是伺服器問題或暫時性錯誤，請稍後再試。</translation>
    </message>
</context>
<context>
    <name>CorvaneApp</name>
    <message>
        <source>You were signed in on another device</source>
        <translation>你已在另一台裝置上登入</translation>
    </message>
</context>
<context>
    <name>CorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>Corvane_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>選擇按鍵</translation>
    </message>
</context>
<context>
    <name>Corvane_Page</name>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>伺服器通訊協定</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>正在重新啟動代理</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重設設定</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> 確定要清除這些例外嗎？ </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>確定要重設設定嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>介面語言</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自動（建議）</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>傳統 - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>測試版 - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>選擇按鍵</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>功能無法使用</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>你必須重新啟動電腦</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>探索網路分析器</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>認識功能</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>即時監控</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Ping 檢測</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>這是什麼？</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>閘道：%1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>找不到閘道：%1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>偵測到延遲突波（%1 ms）</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>偵測到封包遺失</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>DNS 解析逾時</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>主機 %1 查詢失敗：%2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Internet</source>
        <translation>網際網路</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>匯出結果</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>運作方式</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>即時監控</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>遊戲 Ping</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>已開始監控</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>已停止監控</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>路線圖已更新。</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>路線圖更新失敗，請再試一次</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>遊戲路線圖</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>重新整理路線圖</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>已啟用多重網路</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我們正同時使用多個連線來最佳化你的應用程式，避免工作階段中斷。</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>預估 Ping（%1）</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>預估 Ping</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane 伺服器</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>準備好提升你的遊戲體驗了嗎？</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Corvane you have:</source>
        <translation>感謝我們與 Discord 的官方合作，你才會來到這裡。使用 Corvane，你將獲得：</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>AI 路線最佳化</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>自動優先選擇你與遊戲伺服器之間最快的路徑，隨時擁有最佳連線路線。Ping 更低，連線更穩定。</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>在社群建立的私人伺服器上遊玩，使用你與遊戲伺服器之間的最佳化路線。</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>FPS
加速</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>FPS 加速透過智慧調整修改進階系統設定並釋放資源，優先確保遊戲效能，讓你的電腦發揮超乎預期的表現。</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>掃描網路以找出問題並進行效能分析、依地區查看多個遊戲伺服器的 Ping，並即時監控與伺服器的連線，追蹤延遲、抖動和封包遺失。</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>多重網路</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>你有不只一個網路連線嗎？多重網路會找出目前最佳的可用網路，避免斷線和波動。確保最高穩定性，讓遊戲順暢不中斷！</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>流量整形會限制其他活動的頻寬使用，讓網路專注於已最佳化的應用程式。你還可以新增例外，讓重要的應用程式不受設定的限制約束。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>查看教學</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>無法判斷系統的 DNS 伺服器</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>區域網路</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>區域 DNS 伺服器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS 解析無法正常運作，請檢查你的 DNS 設定</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>開始遊戲</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>載入時發生錯誤</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>新增例外</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>選擇不受速度限制的應用程式</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>新增 App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未新增例外</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>新增不受速度限制的應用程式，資料會顯示在這裡。</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>想要不限速下載嗎？&lt;a href=&quot;#&quot;&gt; 新增應用程式 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>確定要清除所有例外嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;略過&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;稍後繼續&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>了解如何設定遊戲。</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>這是路線設定的模擬。完成教學後，請依照說明設定你的遊戲。</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>略過教學</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>管理已最佳化的連線</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>快速存取每款已最佳化遊戲的連線設定。新增或移除應用程式，以及開啟或關閉最佳化。</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>選擇要最佳化的遊戲或應用程式</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>點擊新增連線後，你會被導向我們的遊戲庫。使用搜尋或篩選，快速找到想要最佳化的應用程式。</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>選擇地區或伺服器</translation>
    </message>
    <message>
        <source>This rule defines the Corvane routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>此規則決定你與遊戲伺服器之間使用的 Corvane 路線。你可以選擇自動模式（建議）或手動模式。</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>選擇路線</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>在自動模式下，只要選擇地區，我們就會為你找到最佳伺服器。在手動模式下，請先選擇地區，再選擇伺服器。每台伺服器都會顯示 Ping，方便你做決定。</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>什麼是進階設定？</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>這些選項建議具備網路專業知識的使用者使用，可讓你自訂連線：依國家調整路線優先順序、啟用 IPv6 支援及設定通訊協定。否則，預設設定即可確保最佳效能。</translation>
    </message>
    <message>
        <source>Update Corvane routes if needed</source>
        <translation>視需要更新 Corvane 路線</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>你可以在這裡重新更新所有路線，系統會重複登入後執行的分析與載入程序。</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>準備最佳化</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>選好應用程式和路線後，點擊「套用路線」即可最佳化連線。現在，只要啟動遊戲盡情暢玩！</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>如果你想停止最佳化</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>你可以隨時使用這個按鈕，或首頁和「連線」中的連線卡片關閉連線。關閉後，你與遊戲伺服器的連線將恢復為網路業者的預設設定。</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>了解如何設定路線</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>逐步開始</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>你還沒完成教學</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;繼續教學&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>All regions</source>
        <translation>所有地區</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>選擇地區或伺服器</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路線套用成功！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定的連線吧。</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>設定已重設。</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>路線已停用。</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>重設應用程式設定</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>這會重設此應用程式的路線設定，清除所有已套用的路線和進階設定。</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重設</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重設設定</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>套用路線</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>請先選擇地區或伺服器。</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>伺服器無法使用</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>選擇其他伺服器以改善遊戲體驗</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>不如預期嗎？&lt;a href=&quot;#&quot;&gt; 說明中心 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>尚無遊戲路線</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>選擇路線以改善遊戲體驗，路線圖會顯示在這裡。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要協助嗎？&lt;a href=&quot;#&quot;&gt; 教學 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>路線最佳化成功。</translation>
    </message>
</context>
<context>
    <name>GamePageHeader</name>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>選擇最接近遊戲伺服器的洲或地區，以獲得最佳效能。</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>顯示連線與硬體效能資料</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>開啟遊戲覆蓋畫面，在遊戲時直接於螢幕上顯示即時 Ping 和硬體效能數據。不必離開遊戲，就能掌握連線速度和系統使用狀況。</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>停用最佳化設定，可能導致斷線。</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>伺服器無法使用</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>伺服器無法使用</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>重新導向登入</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>重新最佳化</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>重新最佳化所有路線</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>確定要重新最佳化所有路線嗎？此動作可能需要幾秒鐘。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>是，重新最佳化</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>申請遊戲</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>搜尋遊戲、類別或主題</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到「%1」。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>沒找到想要的嗎？&lt;a href=&quot;#&quot;&gt; 申請遊戲 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>停用%1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 個結果</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>搜尋遊戲</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>找不到「%1」。此遊戲目前可能無法測量 Ping。</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>無法測量 Ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是伺服器問題或暫時性錯誤，請稍後再試。</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>程式</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>所有程式</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>隨 Windows 自動啟動</translation>
    </message>
    <message>
        <source>Corvane will start automatically with Windows</source>
        <translation>Corvane 會隨 Windows 自動啟動</translation>
    </message>
    <message>
        <source>Activate when starting Corvane</source>
        <translation>啟動 Corvane 時自動開啟</translation>
    </message>
    <message>
        <source>Corvane will be activated automatically when started</source>
        <translation>Corvane 啟動後會自動開啟</translation>
    </message>
    <message>
        <source>Minimize Corvane to tray on close</source>
        <translation>關閉時最小化至系統匣</translation>
    </message>
    <message>
        <source>When I click close, Corvane will be running in the background in the tray</source>
        <translation>點擊關閉後，Corvane 會在系統匣中於背景執行</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Corvane</source>
        <translation>應用程式透過 Corvane 連線時顯示通知</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Corvane, is started, a notification will be displayed via Windows</source>
        <translation>在 Corvane 中有作用中路線的應用程式啟動時，會透過 Windows 顯示通知</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>透過作業系統設定，縮短鍵盤按鍵的回應時間。</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>停止所有連線的快速鍵</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>按下快速鍵後，前景中作用中的遊戲連線會立即中斷</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>設定已還原！</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>使用設定已還原為預設值。</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>路線設定已還原為預設值。</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>使用設定</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>介面語言</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>硬體資料監控</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>即時追蹤系統的 CPU、GPU 和 RAM 效能。停用後將無法使用覆蓋畫面功能。</translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation>路線設定</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>路線最佳化精確度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>路線分析通訊協定</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>網路通訊協定</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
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
        <translation>IP 版本</translation>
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
        <translation>即時最佳化</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>即時計算最適合你連線的路線，確保使用的是最佳路線</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>智慧最佳化</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>只分析對你的連線可能有效的路線</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>啟用高優先順序 QoS</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Corvane will have better performance due to traffic control</source>
        <translation>啟用 QoS 後，透過流量控制，使用 Corvane 的應用程式將獲得更好的效能</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>允許雙路線</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>透過兩條路線同時向目的地伺服器傳送封包，最佳化資訊傳輸</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>啟用高位 UDP 連接埠</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>使用高位 UDP 連接埠，適用於 NAT/防火牆環境</translation>
    </message>
    <message>
        <source>Packets redirection method</source>
        <translation>封包重新導向方式</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自動（建議）</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>傳統 - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>測試版 - WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Windows 網路設定</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>此選項會將 Network Shell 和 IPConfig 設定重設為預設值。</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>重設網路設定</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>route</source>
        <translation>路線</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>還原%1設定</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>確定要還原%1設定嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>是，還原</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>為了套用這些變更，你的網路連線會暫時重新啟動。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重設</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>設定已重設！</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing the window quits Corvane</source>
        <translation>此桌面沒有系統匣：關閉視窗將結束 Corvane</translation>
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
        <translation>使用率</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>需要協助嗎？透過以下管道取得支援。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>常見問題解答</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>聯絡客服</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>加入社群</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>探索能提升遊戲體驗的教學。</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>由我們專業的支援團隊提供你所需的協助。</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>加入我們的 Discord 伺服器，取得即時支援及遊戲社群的協助。</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>過去的 Ping 結果</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>上次結果 </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>硬體資訊</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>前往一般設定</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>最新加入的遊戲</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>無法重新綁定快速鍵 {%1, %2}，GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>快速鍵錯誤</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>你獲得了</translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>稀有道具！</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>與你並肩作戰！</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>打開看看</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>網路優先順序已設定！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>已依照所選順序設定連線的優先順序。多重網路已啟用。</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>網路優先順序設定失敗！</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>請檢查你的設定後再試一次。</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>設定網路優先順序</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>業者：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>介面 IPv4：</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>僅支援 IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公用 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公用 IPv6：</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>僅支援 IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>為每個網路選擇優先順序。</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>上次工作階段資料</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>評分連線</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低 Ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均 Ping</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>平均抖動</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>尚無連線</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>在這裡查看上次工作階段的資料並評分其品質。</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>準備好最佳化了嗎？&lt;a href=&quot;#&quot;&gt; 新增連線 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>正在檢查更新... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>正在分析路線</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>你有一則新訊息</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 則新%2</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>所有地區</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南極洲</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>AI 驅動的</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>遊戲最佳化</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>平台</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>電子郵件或密碼無效</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account</source>
        <translation>請前往 %1 登入以啟用你的帳號</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>請確認你的電子郵件</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>你無法參加這次封閉測試</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>內部錯誤：</translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>未知錯誤：</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>電子郵件不可空白</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>請輸入有效的電子郵件</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>輸入電子郵件</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>密碼不可空白</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>保持登入</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;你的 Discord 登入需要確認！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Corvane portal</source>
        <translation>前往 Corvane 入口網站</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>使用 Discord 繼續</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>還沒有帳號嗎？</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>已記錄的日誌</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>時間 | 事件</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>已移除伺服器</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Your change could not be saved</source>
        <translation>無法儲存變更</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>正在重設，請稍候</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>網路設定已重設。請重新啟動電腦以完成此程序。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>重設網路設定</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>還原視窗</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.

Continue?</source>
        <translation>被代理的應用程式的網路連線將會關閉。

要繼續嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>此帳號剛剛在另一台裝置上登入</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>同一個帳號同一時間只能在一台裝置上登入。</translation>
    </message>
    <message>
        <source>If you share a subscription with other members, use your own account. If you have none, ask the subscription&apos;s owner to register one for you.</source>
        <translation>如果你與其他成員共用訂閱，請使用你自己的帳號。如果你還沒有帳號，請訂閱的擁有者為你註冊一個。</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>在這裡了解更多</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好，關閉</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>使用所有可用的方式都無法探測網路</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>與我們聯絡</translation>
    </message>
    <message>
        <source>Corvane may work improperly. Please contact the support.</source>
        <translation>Corvane 可能無法正常運作，請聯絡客服。</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>連線規則已更新</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>我們已更新亞洲和大洋洲的網路地區。</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>新增大洋洲後，現有規則可能需要更新。你目前有使用亞洲的連線規則，要變更嗎？</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>變更為大洋洲</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>保留亞洲</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>設定尚未儲存。確定要離開嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>是，我要離開</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>你的遊戲體驗</translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation>體驗</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>全面最佳化</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>我們的&lt;b&gt;AI 最佳化技術&lt;/b&gt;確保連線穩定。</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>是時候讓你的
連線更上一層樓！</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>更上一層樓！</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>&lt;b&gt;超過 2000 款遊戲&lt;/b&gt;，讓你 &lt;br&gt;享受&lt;b&gt;高品質&lt;/b&gt;、&lt;br&gt;&lt;b&gt;高速&lt;/b&gt;的線上遊戲連線。</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>你為什麼選擇我們來提升&lt;br&gt;你的&lt;b&gt;遊戲體驗？&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS 低，遊戲卡頓</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>無法最佳化伺服器路線</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>系統拖慢效能</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping 高，反應慢</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>難以選出延遲最低的伺服器</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>連線不穩定或波動</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>建立帳號</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>稍後再看</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>了解！</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>套用遊戲內覆蓋畫面</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>「關閉 Windows 效能計數器」目前已啟用</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>要套用遊戲內覆蓋畫面，必須在 FPS 加速中停用此選項。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>帶我過去</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路線套用成功！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定的連線吧。</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>無法套用路線</translation>
    </message>
    <message>
        <source>Choose a region or server for the game and try again.</source>
        <translation>請為遊戲選擇地區或伺服器後再試一次。</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>套用路線</translation>
    </message>
    <message>
        <source>The Corvane proxy is currently disabled</source>
        <translation>Corvane 代理目前已停用</translation>
    </message>
    <message>
        <source>To optimize this connection, the Corvane proxy must be enabled.</source>
        <translation>要最佳化此連線，必須啟用 Corvane 代理。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>啟用並套用路線</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>伺服器無法使用</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>請選擇其他伺服器，以繼續最佳化 %1</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>選擇地區或伺服器</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什麼差別？</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>了解更多 </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>沒有通往測試伺服器的路由</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>多重網路</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>網路優先順序已變更</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>你的網路會短暫中斷以套用變更。
如果選擇暫不套用，設定會在下次重新啟動電腦時生效。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>我稍後再做</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>是，重新啟動連線</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>網路優先順序已設定！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>已依照所選順序設定連線的優先順序。多重網路已啟用。</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>網路已重新整理</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>已列出所有可用於多重網路的網路。</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>同時使用多個連線來最佳化你的應用程式，避免工作階段中斷。</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>重新整理網路</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>查看是否有新的可用網路。</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>「傳統 - NDIS」模式不支援多重網路</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>正在識別連線</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>點擊開啟多重網路</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>只需要幾秒鐘... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>同時使用多個連線，適合擁有多家網路業者的使用者。</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>在&lt;a href=&quot;settings&quot;&gt;封包重新導向方式&lt;/a&gt;（一般設定）中切換為「測試版 - WFP」即可使用多重網路。</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>業者：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>介面 IPv4：</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>僅支援 IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公用 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公用 IPv6：</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>僅支援 IPv4</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>為確保連線穩定，你需要至少選擇兩個有效的網路服務。</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>你也可以只選擇想要使用的特定網路介面。</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>只使用單一網路服務無法提升穩定性。</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>所有選取的網路介面都會消耗數據流量。</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系統上遭到封鎖</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane 無法存取執行此功能所需的系統資源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因嗎？&lt;a href=&apos;#&apos;&gt;查看可能的解決方法&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No usable network interface was found.</source>
        <translation>找不到可用的網路介面。</translation>
    </message>
    <message>
        <source>No usable network interface found</source>
        <translation>找不到可用的網路介面</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network connections reaches the internet. Connect one and refresh the networks.</source>
        <translation>這台電腦的網路連線都無法連上網際網路。請連上其中一個，然後重新整理網路。</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>為什麼無法使用此功能？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>你系統中的某些因素導致 Corvane 無法執行此功能。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>你可以嘗試：</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>如果錯誤持續發生，請</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>聯絡我們的客服</translation>
    </message>
    <message>
        <source>The packet driver is not set up: Corvane&apos;s data folder has no system/devices/nfcorvan entry</source>
        <translation>封包驅動程式未設定：Corvane 的資料資料夾中沒有 system/devices/nfcorvan 項目</translation>
    </message>
    <message>
        <source>Corvane lacks the network administration capability (CAP_NET_ADMIN) it needs to set the driver up</source>
        <translation>Corvane 缺少設定驅動程式所需的網路管理權限（CAP_NET_ADMIN）</translation>
    </message>
    <message>
        <source>iptables or its NFQUEUE target is not available</source>
        <translation>iptables 或其 NFQUEUE 目標無法使用</translation>
    </message>
    <message>
        <source>Create the entry system/devices/nfcorvan in Corvane&apos;s data folder</source>
        <translation>在 Corvane 的資料資料夾中建立 system/devices/nfcorvan 項目</translation>
    </message>
    <message>
        <source>Run Corvane as root in a network namespace of its own, for example with ip netns exec</source>
        <translation>以 root 身分在獨立的網路命名空間中執行 Corvane，例如使用 ip netns exec</translation>
    </message>
    <message>
        <source>Start Corvane with --logging and read the NetFilter lines of client.log</source>
        <translation>使用 --logging 啟動 Corvane，並查看 client.log 中的 NetFilter 記錄行</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Corvane ON</source>
        <translation>Corvane 已開啟</translation>
    </message>
    <message>
        <source>Corvane OFF</source>
        <translation>Corvane 已關閉</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到「%1」。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>沒找到想要的嗎？&lt;br&gt; &lt;a href=&quot;#&quot;&gt; 申請遊戲 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>最新消息</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>查看所有文章</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>去看看！</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>你有一則新訊息</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 則新%2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>message</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>準備好最佳化了嗎？</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>新增遊戲或應用程式，確保最佳連線路線。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>電腦加速</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>系統調校</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>記憶體清理</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>系統效能強化</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>高效能</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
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
        <translation>地區 Ping 測試失敗</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>地區 Ping 測試完成</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>正在檢測所選遊戲地區的 Ping</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是網路問題或暫時性錯誤。</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>查看地區 Ping 結果。</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需要幾秒鐘...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看結果</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>重新測試 Ping</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>檢測遊戲的 Ping</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>依照你選擇的地區，查看多個遊戲伺服器的 Ping。</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>查看歷史記錄</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>選擇要檢測 Ping 的遊戲</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>上次結果</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>最佳伺服器</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>最差伺服器</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>伺服器地區（A-Z）</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>伺服器地區（Z-A）</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>最高 Ping</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低 Ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均 Ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>伺服器無回應</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>此地區無法與伺服器通訊</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>尚未檢測 Ping</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Corvane. Data will appear here.</source>
        <translation>在不使用 Corvane 的情況下檢測遊戲延遲，資料會顯示在這裡。</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>想測試效能嗎？&lt;a href=&quot;#&quot;&gt;選擇要檢測 Ping 的遊戲&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>評分你的連線</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>幫助我們了解你的選擇！告訴我們原因，你的意見回饋很重要！</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>移除留言</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>新增留言</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>個人檔案</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>更多詳細資訊</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>我的資料</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>網路業者</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>國家/地區</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>我的推廣連結</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>連結已複製到剪貼簿</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> 確定要登出嗎？ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>重設密碼</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>你收到的是臨時密碼，請立即重設。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>密碼必須包含：</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>至少 8 個字元</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>至少一個數字</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>至少一個符號</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>至少一個小寫字母</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>至少一個大寫字母</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;糟糕，發生錯誤！&lt;/b&gt;請再試一次，如果問題持續發生，請聯絡客服。</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>確認並登入</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>正在檢查更新... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>驗證代理規則檔案</translation>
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
        <translation>使用中</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>為什麼無法使用此功能？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>你系統中的某些因素導致 Corvane 無法執行此功能。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>缺少系統管理員權限</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>防毒軟體、防火牆或其他安全性軟體封鎖了存取</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>你可以嘗試：</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>檢查防毒軟體和防火牆設定</translation>
    </message>
    <message>
        <source>Running in a container or user namespace, which never has the machine&apos;s CAP_SYS_NICE</source>
        <translation>在容器或使用者命名空間中執行，它永遠沒有本機的 CAP_SYS_NICE</translation>
    </message>
    <message>
        <source>Run Corvane as root, or give it CAP_SYS_NICE: freeing other programs&apos; memory needs it</source>
        <translation>以 root 身分執行 Corvane，或授予它 CAP_SYS_NICE：釋放其他程式的記憶體需要它</translation>
    </message>
    <message>
        <source>Run Corvane outside a container or user namespace</source>
        <translation>在容器或使用者命名空間之外執行 Corvane</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系統上遭到封鎖</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane 無法存取執行此功能所需的系統資源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因嗎？&lt;a href=&apos;#&apos;&gt;查看可能的解決方法&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>允許清單</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>不要清理這些應用程式</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>新增應用程式</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未新增例外</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>讓重要的應用程式不受影響</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>不想清理某個應用程式嗎？&lt;a href=&apos;#&apos;&gt;新增應用程式&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>允許清單已更新！</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>已移除 %1。</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>記憶體清理成功</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>已釋放 %1 GB 的 RAM。</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>記憶體清理</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>清理不必要的記憶體以提升系統效能。&lt;br&gt;適合在長時間使用後或同時執行多個應用程式時使用。</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>需要清理</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已使用</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>共 %1 GB</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>無法清理記憶體</translation>
    </message>
    <message>
        <source>No memory could be freed on this system.</source>
        <translation>未能在此系統上釋放任何記憶體。</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>已釋放 %1 MB 的 RAM。</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>伺服器監控</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>即時追蹤你連線的 Ping 變化。</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP 位址 </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>查看記錄</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>所有指標</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | 秒</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>監控已停用</translation>
    </message>
    <message>
        <source>Measure your connection without Corvane. Data will appear.</source>
        <translation>在不使用 Corvane 的情況下測量你的連線，資料會顯示在這裡。</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>要查看伺服器 Ping 追蹤嗎？&lt;a href=&quot;#&quot;&gt; 啟用&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>新增伺服器</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP（預設）</translation>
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
        <translation>輸入主機或伺服器 IP</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>此主機已在監控中。</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>請嘗試其他主機或 IP 位址。&lt;a href=&quot;#&quot;&gt;再試一次&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>全球</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>自動選擇伺服器</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Corvane 會動態選擇對你的連線最有效率的路線，並依據遊戲地區在全球或洲際範圍進行最佳化。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>降低延遲、提升穩定性，而且不需要知道遊戲伺服器的位置。</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>手動選擇伺服器</translation>
    </message>
    <message>
        <source>You select the Corvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>由你選擇最接近遊戲伺服器的 Corvane 伺服器來最佳化連線，有機會降低延遲。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>降低延遲、提升穩定性，或透過選擇附近的伺服器強制使用特定地區。</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>社群伺服器選擇</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Corvane 會動態選擇對你的連線最有效率的路線，並依據社群伺服器所在地區進行最佳化。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>連線到社群伺服器時降低延遲、提升穩定性。</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>為 %1 選擇路線</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>什麼時候使用？</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>選擇你要遊玩的地區，我們會找到離它最近的伺服器。</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>選擇一台離你要遊玩的伺服器較近的 Corvane 伺服器。</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>從列出的社群伺服器中選擇你要連線的伺服器。</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什麼差別？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Corvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;注意。&lt;/b&gt;手動選擇時，為確保穩定並降低延遲，你必須選擇最接近遊戲伺服器的 Corvane 伺服器，否則服務效果可能會降低。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>了解更多 </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>community</source>
        <translation>社群</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>申請新遊戲或程式</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>申請遊戲</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>監控網路活動以建立新的遊戲/程式申請</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>應用程式官方名稱</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>非官方伺服器</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>非官方伺服器名稱</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>連線診斷</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>上次結果</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>歷史結果</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>網路業者</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>使用者位置</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>網頁瀏覽</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>語音通話</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4K 影片串流</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>視訊會議</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>低延遲遊戲</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>顯示你的連線在各種活動中的表現，即使在網路負載沉重時也一樣。</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>指標：</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>下載：&gt; 2 Mb/s | 上傳：&gt; 100 Kb/s | 延遲：&amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 100 Kb/s | 上傳：&gt; 100 Kb/s | 延遲（第 95 百分位數）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K 影片串流</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 25 Mb/s | 延遲（第 95 百分位數）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 10 Mb/s | 上傳：&gt; 5 Mb/s | 延遲（第 95 百分位數）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>下載：&gt; 10 Mb/s | 上傳：&gt; 3 Mb/s | 延遲（第 95 百分位數）：&amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>理想狀況下</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>負載狀況下</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>顯示資料在你的裝置與伺服器之間往返所需的時間。延遲越低，連線回應越快。</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>無負載</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>負載下（下載）</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>負載下（上傳）</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>緩衝區膨脹</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>顯示你的連線如何應對大量流量。延遲增加得越少，代表穩定性越好。</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>延遲增加 &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>延遲增加 &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>延遲增加 &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>延遲增加 &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>延遲增加 &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>延遲增加 &gt;= 400 ms</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>已用數據量：</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>平均 Ping：</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>抖動：</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>你從網際網路接收資料的速度，例如下載檔案或觀看串流影片時。速度越快，存取線上內容就越快。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>你向網際網路傳送資料的速度，例如上傳檔案或進行直播時。上傳速度越快，上傳就越快完成。</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>封包</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>已傳送和已接收的封包數量。</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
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
        <translation>UDP（使用者資料包通訊協定）</translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP 是一種快速傳送資料的通訊協定，不會檢查每個片段是否正確送達。它非常適合需要速度且能容忍少量遺失的活動，例如線上遊戲和直播。</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP（傳輸控制通訊協定）</translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP 會確保所有資料安全且依正確順序送達。它比 UDP 可靠，但稍慢一些，非常適合網頁瀏覽或下載檔案等活動。</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP（網際網路控制訊息通訊協定）</translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP 是用來檢查網路狀態的通訊協定，例如你用「ping」測試連線時。它不像 UDP 和 TCP 那樣傳輸資料，而是協助診斷網路問題。</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>MTR 統計</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>顯示你的連線到達伺服器所經過的各個節點，協助你檢查途中是否有變慢或資料遺失的情況。</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>延遲（也稱為 Ping）是資料從你的裝置傳到伺服器再傳回所需的時間。延遲越低，回應越快。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>遺失</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>DNS 伺服器狀態</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS 負責轉換你造訪的網站位址。你可以在這裡查看 DNS 伺服器的回應速度，判斷它是否正常運作、速度是否良好。</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>平均回應</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>無回應</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>DNS resolution test failed</source>
        <translation>DNS 解析測試失敗</translation>
    </message>
    <message>
        <source>Protocol latency test failed</source>
        <translation>協定延遲測試失敗</translation>
    </message>
    <message>
        <source>Connection performance test failed</source>
        <translation>連線效能測試失敗</translation>
    </message>
    <message>
        <source>Data routing test failed</source>
        <translation>資料路由測試失敗</translation>
    </message>
    <message>
        <source>Results may be partial</source>
        <translation>結果可能不完整</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Corvane server</source>
        <translation>Corvane 伺服器</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>平均 Ping</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>最低 Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>最高 Ping</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>最近 Ping</translation>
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
        <translation>必選</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;了解更多&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>分享到社群媒體。</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>秀出來！</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>數據很亮眼？</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>炫耀一下！</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>連線有問題？</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>讓朋友知道！</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>遊戲不穩定？</translation>
    </message>
    <message>
        <source>Optimize with Corvane!</source>
        <translation>用 Corvane 最佳化！</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>匯出結果</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>過去的掃描結果</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>正在驗證 DNS 解析</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>正在檢查 DNS 伺服器回應時間...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>正在測量平均 DNS 解析速度...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>正在評估伺服器位置...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>正在檢查通訊協定延遲</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>正在測量抖動以評估資料傳輸...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>正在檢查各通訊協定的平均延遲...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>正在追蹤封包傳輸速率...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>正在測量封包遺失以檢測連線...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>正在測量連線效能</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>正在測量緩衝區膨脹...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>正在檢查無負載、下載和上傳時的延遲...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>正在分析瀏覽、通話和遊戲的效能...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>正在測量資料傳輸的下載速度...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>正在驗證上傳速度...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>正在分析資料路由</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>正在測量每條路線的延遲...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>正在追蹤每一跳的封包遺失...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>正在監控傳送和接收的資料...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>正在評估回應時間...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>正在找出高延遲的路線...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>掃描完成</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>立即查看你的結果</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>正在取得設定...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>正在取得伺服器清單...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>正在依據 Ping 選擇最佳伺服器...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>正在開始緩衝區膨脹測試...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>正在開始下載測試...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>正在測試下載速度...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>正在開始上傳測試...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>正在測試上傳速度...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>掃描失敗！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看結果</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>你想分析什麼？</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>選擇要分析網路連線的哪些項目。取消勾選不需要的項目，或保持全選以進行完整的網路診斷。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>驗證 DNS 解析</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>檢查你目前的 DNS 伺服器是否正常運作，確保你能快速、安全地連上遊戲伺服器。</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS 解析</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>啟動遊戲時，你的裝置會立即將網域名稱轉換為 IP 位址，讓你順暢連上遊戲伺服器。

快速的 DNS 解析讓你進入遊戲毫無延遲。

在分秒必爭的遊戲中，這對流暢的體驗至關重要。</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>測量連線效能</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>檢查你的連線速度，並評估影響連線品質的關鍵因素，確保遊戲快速、流暢、不卡頓。</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>連線速度</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>連線速度衡量資料從你的裝置傳送到遊戲伺服器的快慢。

速度越快，遊戲越流暢，你的操作都能即時生效。

傳輸量檢測會檢查你的連線在激烈對戰中處理大量資料的能力，讓你始終領先一步。</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>檢查通訊協定延遲</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>透過測量延遲、抖動和封包遺失，評估 UDP、TCP 和 ICMP 通訊協定下的連線穩定性與效能。</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>連線品質</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>連線品質不只關乎速度，也關乎可靠性與一致性。

低 Ping 帶來更快的回應。

封包遺失檢測確保你的資料送達伺服器，避免斷線。

抖動與緩衝區膨脹測量確保連線保持穩定，讓遊戲流暢平穩。</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>分析資料路由</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>檢查資料路徑中的瓶頸，並監控各網路節點之間的連線。</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>資料路由</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>資料路由描繪出你的資料往返遊戲伺服器的路徑，讓連線保持流暢、不卡頓。

MTR 等工具會追蹤這條路徑，找出可能拖慢你的瓶頸。

透過最佳化這些路線，我們能減少延遲，確保遊戲流暢、反應靈敏。</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed!</source>
        <translation>匯出失敗！</translation>
    </message>
    <message>
        <source>The scanner result could not be saved as PNG.</source>
        <translation>無法將掃描結果儲存為 PNG。</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>匯出完成！</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>掃描結果已儲存為 PNG。</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>連線診斷</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>掃描你的網路，找出潛在問題並分析效能。</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>匯出結果</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>查看歷史記錄</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>執行掃描</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>尚未執行掃描</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Corvane. Data will appear.</source>
        <translation>執行掃描，在不使用 Corvane 的情況下分析你的連線，資料會顯示在這裡。</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>準備開始了嗎？&lt;a href=&quot;#&quot;&gt;執行掃描&lt;/a&gt;</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>名為「%1」的檔案已存在。要取代它嗎？</translation>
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
        <translation>第%1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>正在驗證你的存取權限</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>請稍候，或&lt;a href=&quot;%1&quot;&gt; 不使用自動登入繼續 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>無法新增此伺服器。請再試一次或聯絡客服。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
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
        <translation>平均</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>突波</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>次數</translation>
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
        <translation>北美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>自訂地區</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>搜尋地區</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>搜尋伺服器</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到「%1」。</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>不如預期嗎？&lt;a href=&quot;#&quot;&gt; 說明中心 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（建議）</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>更新 Ping</translation>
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
        <translation>程式</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>電腦加速</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多重網路</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>個人檔案</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>社群伺服器</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>無法取得測速設定</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>測速設定無效</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>無法取得測試伺服器</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>測試伺服器沒有回應</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>無法解析測試伺服器位址</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>下載測試期間沒有傳輸任何資料</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>下載預先測試失敗</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>上傳測試期間沒有傳輸任何資料</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>上傳預先測試失敗</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Corvane.&lt;/font&gt;</source>
        <translation>看看&lt;font color=&apos;#EBECED&apos;&gt;你的連線&lt;/font&gt;在&lt;font color=&apos;#EBECED&apos;&gt;不使用 Corvane 時&lt;/font&gt;表現如何。</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>繼續往下，&lt;font color=&apos;#EBECED&apos;&gt;探索&lt;/font&gt;有哪些問題是&lt;font color=&apos;#EBECED&apos;&gt;我們能幫你&lt;/font&gt;用&lt;font color=&apos;#EBECED&apos;&gt;三款強大工具&lt;/font&gt;找出來的，而且完全&lt;font color=&apos;#EBECED&apos;&gt;免費。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>不確定是什麼&lt;font color=&apos;#EBECED&apos;&gt;拖慢了&lt;/font&gt;你的&lt;font color=&apos;#EBECED&apos;&gt;網路？&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>想&lt;font color=&apos;#EBECED&apos;&gt;了解你的連線&lt;/font&gt;，卻迷失在&lt;font color=&apos;#EBECED&apos;&gt;技術細節&lt;/font&gt;中？</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>你的&lt;font color=&apos;#EBECED&apos;&gt;網路&lt;/font&gt;方案&lt;font color=&apos;#EBECED&apos;&gt;跟得上你的遊戲&lt;/font&gt;嗎？</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>不確定&lt;font color=&apos;#EBECED&apos;&gt;在不同活動中&lt;/font&gt;，&lt;font color=&apos;#EBECED&apos;&gt;是什麼影響&lt;/font&gt;你的連線？</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>厭倦了&lt;font color=&apos;#EBECED&apos;&gt;加入伺服器&lt;/font&gt;後&lt;font color=&apos;#EBECED&apos;&gt;才發現 Ping 很高&lt;/font&gt;？</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>為了找到&lt;font color=&apos;#EBECED&apos;&gt;最佳 Ping&lt;/font&gt;，不停嘗試&lt;font color=&apos;#EBECED&apos;&gt;多個伺服器&lt;/font&gt;？</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>已最佳化</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>關閉 Windows 效能計數器</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>停用 Windows 監控，釋放 CPU 資源並提升遊戲效能。</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>如果你喜歡在遊戲時查看詳細的系統效能統計，或經常調整電腦效能，可能會比較適合保持監控開啟。</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>遊戲效能最大化</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>優先處理遊戲，盡量減少其他程式的影響。</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>如果你的電腦已經是能全程開最高畫質的怪獸，你可能根本察覺不到差別。不過，誰說你想省電呢？</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>背景處理程序最低優先順序</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>降低背景服務的優先順序，為遊戲釋放更多資源。</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>如果你經常在遊戲時同時使用吃重的程式（例如錄影或直播），啟用最低優先順序可能會影響這些工作的效能。</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>關閉網路省電功能</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>停用網路省電功能，以提升連線穩定性。</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>如果你只是瀏覽網頁或看直播，省一點電或許是個好主意。但如果你的任務是贏，省電模式可能會礙事。</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>關閉 Game Bar 背景錄製</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>停用自動錄製和擷取，以釋放資源並提升 FPS。</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>如果你喜歡自動記錄精彩操作，不想錯過任何史詩級片段，可能會比較適合保持此功能開啟。</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>保持所有核心運作</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>讓所有 CPU 核心保持運作，確保最高效能。</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>如果你的目標是省電，而且玩的遊戲要求不高，可能不需要讓所有核心一直運作。</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>關閉 NTFS 上次存取時間戳記</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>停用最近檔案存取記錄，以提升磁碟效能。</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>如果你用電腦處理大量檔案，並需要存取記錄來整理或備份，最好保持此功能開啟。</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>關閉 SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>停用 SuperFetch，為遊戲釋放更多 RAM。</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>如果你經常在多個程式和遊戲之間快速切換，停用此功能可能會讓它們在閒置後載入較慢。</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>關閉 Windows 檔案索引</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>停用 Windows 檔案索引，讓磁碟空出來處理其他工作。</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>如果你經常用快速搜尋找電腦上的檔案，並依賴它來工作或提升效率，可能會比較適合保持索引開啟。</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>極致效能模式</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>啟用「極致效能」電源計劃。</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>如果你使用未接電源的筆電，或需要降低耗電量，此功能可能會大幅增加耗電，影響電池續航力。</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>重新啟動電腦以套用變更。</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>重新啟動後，你就可以啟用遊戲內覆蓋畫面。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>你必須重新啟動電腦</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>功能無法使用</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>不建議使用的情況...</translation>
    </message>
    <message>
        <source>Network power-saving</source>
        <translation>網路省電功能</translation>
    </message>
    <message>
        <source>This turns off power-saving on the network adapters of Corvane&apos;s Windows settings model. This system&apos;s network connection is not interrupted.</source>
        <translation>這會關閉 Corvane 的 Windows 設定模型中網路介面卡的省電功能。此系統的網路連線不會中斷。</translation>
    </message>
    <message>
        <source>Yes, turn it off</source>
        <translation>是，關閉</translation>
    </message>
    <message>
        <source>On Linux these tweaks change Corvane&apos;s Windows settings model, not this system; process priorities and memory figures are real.</source>
        <translation>在 Linux 上，這些調校變更的是 Corvane 的 Windows 設定模型，而非此系統；處理程序優先順序和記憶體數據皆為真實數值。</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>處理程序</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>偵測時間</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>已傳送封包</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>已接收封包</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Network Reset</source>
        <translation>網路重設</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重設</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Speed limit applied</source>
        <translation>已套用速度限制</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Corvane</source>
        <translation>限制 Corvane 以外連線的速度</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>NDIS 模式不支援流量整形</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>在&lt;a href=&quot;#&quot;&gt; 一般設定 &lt;/a&gt;中切換為 WFP 模式，即可使用流量整形。</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>流量整形已停用</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Corvane.</source>
        <translation>限制 Corvane 以外連線的速度。</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>這不會影響你的路線最佳化。&lt;a href=&quot;#&quot;&gt; 啟用 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>下載限制 (MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>上傳限制 (MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>僅在代理速度慢時限制</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重設設定</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>確定要重設設定嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Enable Traffic Shaper</source>
        <translation>啟用流量整形</translation>
    </message>
    <message>
        <source>Speed limits for external connections</source>
        <translation>外部連線的速度限制</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重設設定</translation>
    </message>
    <message>
        <source>Add Exceptions</source>
        <translation>新增例外</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>除非你的頻寬有限，否則我們不建議只使用一條路線。&lt;b&gt; 你的遊戲體驗可能會受到影響 &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>corvane::AppUpdater</name>
    <message>
        <source>Update failed</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>Updating to </source>
        <translation>正在更新至 </translation>
    </message>
</context>
<context>
    <name>corvane::AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>應用程式登錄錯誤</translation>
    </message>
</context>
<context>
    <name>corvane::ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>corvane::ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>corvane::CorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>執行中：%1 (%2)</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>正在停止代理</translation>
    </message>
    <message>
        <source>Closing Corvane</source>
        <translation>正在關閉 Corvane</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>請重新啟動系統以使用 NDIS 驅動程式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>沒有可用的封包重新導向方式</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>代理錯誤</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>正在啟動代理</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>被代理的應用程式的網路連線將會關閉。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>正在變更封包重新導向方式</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>變更為 %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>代理未啟用</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Corvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>防火牆似乎正在封鎖 Corvane 驅動程式。系統將嘗試變更封包重新導向方式來解決此問題。</translation>
    </message>
    <message>
        <source>Firewall blocked Corvane.</source>
        <translation>防火牆封鎖了 Corvane。</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Corvane to exceptions. If error persist contact our support.</source>
        <translation>請停用防火牆或將 Corvane 加入例外清單。如果錯誤持續發生，請聯絡我們的客服。</translation>
    </message>
    <message>
        <source>Corvane carries a game&apos;s traffic through a packet driver, and this Linux system has none. The demo started with scripts/run provides one in a private network namespace; the README&apos;s section &quot;What the Linux build does not do&quot; explains it.</source>
        <translation>Corvane 透過封包驅動程式傳送遊戲流量，而此 Linux 系統沒有該驅動程式。以 scripts/run 啟動的示範會在私有網路命名空間中提供一個；README 的 &quot;What the Linux build does not do&quot; 一節有說明。</translation>
    </message>
</context>
<context>
    <name>corvane::Diagnostics</name>
    <message>
        <source>Connecting...</source>
        <translation>連線中...</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server...</source>
        <translation>正在連線至診斷伺服器...</translation>
    </message>
    <message>
        <source>Diagnostics connection error</source>
        <translation>診斷連線錯誤</translation>
    </message>
    <message>
        <source>Diagnostics server error</source>
        <translation>診斷伺服器錯誤</translation>
    </message>
</context>
<context>
    <name>corvane::FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation>網路錯誤 %1：%2</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>IPv6 路線</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>IPv4 路線</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>corvane::GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>處理程序</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>偵測時間</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>已傳送封包</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>已接收封包</translation>
    </message>
</context>
<context>
    <name>corvane::GeneralSettingsController</name>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>「測試版 - WFP」驅動程式無法使用</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>「傳統 - NDIS」驅動程式無法使用</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>無法變更封包重新導向方式</translation>
    </message>
</context>
<context>
    <name>corvane::LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>正在載入應用程式</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>正在載入設定</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Discord sign-in needs port %1 on this computer, which is in use</source>
        <translation>Discord 登入需要使用這台電腦的 %1 連接埠，但該連接埠已被占用</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Corvane app</source>
        <translation>驗證成功。你可以關閉此頁面並返回 Corvane 應用程式</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>驗證伺服器已變更。請重新輸入電子郵件和密碼。</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>正在登入</translation>
    </message>
    <message>
        <source>The service&apos;s certificate is not trusted. If you gave Corvane a trust store (the --trust-store option), make sure it holds the certificate of the authority that issued the service&apos;s one.</source>
        <translation>服務的憑證不受信任。如果您為 Corvane 指定了信任存放區（--trust-store 選項），請確認其中包含簽發該服務憑證的機構的憑證。</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was issued for another name than the address Corvane connected to. Check the service address (the --ws option) and your network.</source>
        <translation>服務的憑證是為另一個名稱簽發的，與 Corvane 連線的位址不符。請檢查服務位址（--ws 選項）和您的網路。</translation>
    </message>
    <message>
        <source>The service&apos;s certificate has expired. Check this computer&apos;s date and time; if they are right, the service has to renew its certificate.</source>
        <translation>服務的憑證已過期。請檢查此電腦的日期和時間；如果正確，則需要服務更新其憑證。</translation>
    </message>
</context>
<context>
    <name>corvane::MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>corvane::NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(路線:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>由於你的網路業者限制了請求次數，無法使用 %1 探測網路。</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>要將方式變更為 %1 並再試一次嗎？</translation>
    </message>
</context>
<context>
    <name>corvane::RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>已中斷</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>已建立</translation>
    </message>
</context>
<context>
    <name>corvane::WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
</TS>

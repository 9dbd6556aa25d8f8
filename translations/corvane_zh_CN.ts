<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutCorvane</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>近一个月新增游戏</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>支持的游戏总数</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>本周连接总数</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>服务器数量</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>关于 Corvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>白名单已更新！</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>已将 %1 个%2添加到白名单。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>让重要应用不受影响</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>运行中的进程</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>浏览文件</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>从活动进程中选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>添加到白名单</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>不是程序</translation>
    </message>
    <message>
        <source>%1 cannot be run, so it cannot go on the allow list.</source>
        <translation>%1 无法运行，因此不能加入白名单。</translation>
    </message>
    <message>
        <source>Select a program or drag &amp; drop it here</source>
        <translation>选择程序，或将其拖放到此处</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>选择程序</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>优先使用本地路线</translation>
    </message>
    <message>
        <source>Corvane will give preference to routes from your location</source>
        <translation>Corvane 将优先使用来自你所在位置的路线</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>优先使用 IPv6 路线</translation>
    </message>
    <message>
        <source>Corvane will give preference to IPv6 routes</source>
        <translation>Corvane 将优先使用 IPv6 路线</translation>
    </message>
    <message>
        <source>Download from Corvane CDN</source>
        <translation>从 Corvane CDN 下载</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>使用指定游戏服务器</translation>
    </message>
    <message>
        <source>Tressway® routes</source>
        <translation>Tressway® 路线</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>TCP 路线</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>UDP 路线</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>美国西部</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>北加利福尼亚 / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>北美</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>美国东部</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>北弗吉尼亚 / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>欧洲西部</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>爱尔兰 / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>欧洲中部</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>法兰克福 / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>亚太东北部</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>东京 / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>亚洲</translation>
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
        <translation>开普敦 / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>中东</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>巴林 / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>中东</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>亚太南部</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>孟买 / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>亚太东南部</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>悉尼 / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;进入竞技场！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs:&lt;/b&gt; where champions connect!</source>
        <translation>在&lt;b&gt;首届 &lt;/b&gt;全国&lt;b&gt;锦标赛&lt;/b&gt;中展现你的实力 &lt;br&gt; &lt;b&gt;赢取现金大奖。&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs：&lt;/b&gt;冠军在此相聚！</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>为你推荐</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>了解如何设置游戏。</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>该游戏不支持此服务器选择方式（%1）。</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>社区服务器</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>语言已更改</translation>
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
        <translation>窗口大小已更改</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP 协议</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP 协议</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>面向连接的协议，通信可靠，功能丰富。</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>无连接的实时传输协议，通信更快，但可靠性较差。</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>官方网站</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>优化服务器</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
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
        <translation>冒险</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>街机</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>大逃杀</translation>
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
        <translation>格斗</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>砍杀</translation>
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
        <translation>竞速</translation>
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
        <translation>射击</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>类魂</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>体育</translation>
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
        <translation>集换式卡牌</translation>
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
        <translation>社区服务器</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>工作原理</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>探索并畅玩</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Corvane optimization, ensuring better network performance for private games.</source>
        <translation>在最好的社区服务器上游戏，享受免费的 Corvane 优化，让私人对局也拥有更好的网络表现。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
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
        <translation>收藏</translation>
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
        <translation>无结果</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>没有与你的搜索或筛选条件匹配的内容。</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>看看其他选项。&lt;a href=&quot;#&quot;&gt;查看全部游戏&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>前往连接</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>%1 连接详情</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>总体状态</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane 服务器</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>游戏服务器</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>协议 / 端口</translation>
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
        <translation>数据连接</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>已发送字节</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>已接收字节</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>Ping 曲线</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>路线详情</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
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
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane 服务器</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>游戏服务器</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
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
        <translation>详情</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正同时使用多个连接来优化你的应用，防止会话中断。</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>连接详情</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>没有活动连接</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>开启优化以获得更好的性能，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要指导？&lt;a href=&quot;#&quot;&gt; 教程 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsWaitingConnection</name>
    <message>
        <source>No active connections</source>
        <translation>没有活动连接</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>开启优化以获得更好的性能，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要指导？&lt;a href=&quot;#&quot;&gt; 教程 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>你想在哪里检测 Ping？</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>选择要分析的游戏和服务器。取消勾选不需要的项，或保持全选以检测所有可用服务器。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 个可用服务器地区</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>更换游戏</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>服务器地区</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>服务器位置</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>无法测量 Ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是服务器问题或临时错误，请稍后再试。</translation>
    </message>
</context>
<context>
    <name>CorvaneApp</name>
    <message>
        <source>You were signed in on another device</source>
        <translation>你已在另一台设备上登录</translation>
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
        <translation>选择按键</translation>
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
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>服务器协议</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>正在重启代理</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> 确定要清除这些例外吗？ </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>确定要重置设置吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自动（推荐）</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>传统 - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>测试版 - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>选择按键</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>功能不可用</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>你需要重启电脑</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>探索网络分析器</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>功能简介</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描器</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Ping 检测</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>这是什么？</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>网关：%1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>找不到网关：%1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>检测到延迟峰值（%1 ms）</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>检测到丢包</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>DNS 解析超时</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>主机 %1 查询失败：%2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Internet</source>
        <translation>互联网</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>网络分析器</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>工作原理</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描器</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>实时监控</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>游戏 Ping</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>监控已开始</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>监控已停止</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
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
        <translation>路线图已更新。</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>路线图更新失败，请重试</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>游戏路线图</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>刷新路线图</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正同时使用多个连接来优化你的应用，防止会话中断。</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>预计 Ping（%1）</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>预计 Ping</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane 服务器</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>准备好提升你的游戏体验了吗？</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Corvane you have:</source>
        <translation>得益于我们与 Discord 的官方合作，你来到了这里。使用 Corvane，你将获得：</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>AI 路线优化</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>自动优先选择你与游戏服务器之间最快的路径，始终拥有最佳连接路线。更低的 Ping，更高的稳定性。</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>在社区创建的私人服务器上游戏，使用你与游戏服务器之间的优化路线。</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>FPS
提升</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>FPS 提升通过智能调整修改高级系统设置并释放资源，优先保障游戏性能，让你的电脑发挥超出预期的表现。</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>网络分析器</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>扫描网络以发现问题并进行性能分析，按地区查看多个游戏服务器的 Ping，实时监控与服务器的连接，跟踪延迟、抖动和丢包。</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>你有不止一个网络连接吗？多网络会找出当前最佳的可用网络，防止掉线和波动。确保最高稳定性，让游戏畅通无阻！</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>流量整形通过限制其他活动的带宽占用，让网络专注于已优化的应用。你还可以添加例外，让重要应用不受所设限制的约束。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>查看教程</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>无法确定系统 DNS 服务器</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>本地网络</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>本地 DNS 服务器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS 解析无法正常工作，请检查你的 DNS 配置</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>开玩</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>加载时出错</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>添加例外</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>选择不受限速的应用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>添加 App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未添加例外</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>添加不受限速的应用，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>想要不限速下载？&lt;a href=&quot;#&quot;&gt; 添加应用 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>确定要清除所有例外吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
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
        <translation>&lt;u&gt;跳过&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;稍后继续&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>了解如何设置游戏。</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>这是一次路线配置模拟。完成教程后，请按照说明设置你的游戏。</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>跳过教程</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>管理已优化的连接</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>快速访问每款已优化游戏的连接设置。添加或移除应用，开启或关闭优化。</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>选择要优化的游戏或应用</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>点击添加连接后，你将跳转到我们的游戏库。使用搜索或筛选快速找到想要优化的应用。</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>选择地区或服务器</translation>
    </message>
    <message>
        <source>This rule defines the Corvane routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>此规则决定你与游戏服务器之间使用的 Corvane 路线。可选择自动模式（推荐）或手动模式。</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>选择路线</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>在自动模式下，只需选择地区，我们会为你找到最佳服务器。在手动模式下，先选择地区，再选择服务器。每台服务器都会显示 Ping，方便你做出选择。</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>什么是高级设置？</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>这些选项推荐给具备网络知识的用户，可让你自定义连接：按国家调整路线优先级、启用 IPv6 支持以及配置协议。否则，默认设置即可确保最佳性能。</translation>
    </message>
    <message>
        <source>Update Corvane routes if needed</source>
        <translation>如有需要，更新 Corvane 路线</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>你可以在这里重新更新所有路线，将重复登录后执行的分析和加载过程。</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>准备优化</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>选择应用和路线后，点击“应用路线”即可优化连接。现在，只需启动游戏尽情畅玩！</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>如果你想停止优化</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>你可以随时通过此按钮或首页和“连接”中的连接卡片关闭连接。关闭后，你与游戏服务器的连接将恢复为网络服务商的默认设置。</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>了解如何配置路线</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>分步开始</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>你还没有完成教程</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;继续教程&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>All regions</source>
        <translation>所有地区</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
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
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>选择地区或服务器</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路线应用成功！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>启动游戏，享受稳定连接吧。</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>设置已重置。</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>路线已关闭。</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>重置应用设置</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>这将重置此应用的路线设置，清除所有已应用的路线和高级配置。</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>应用路线</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>请先选择地区或服务器。</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>服务器不可用</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>选择其他服务器以改善游戏体验</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>不符合预期？&lt;a href=&quot;#&quot;&gt; 帮助中心 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>暂无游戏路线</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>选择路线以改善游戏体验，路线图将显示在这里。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要指导？&lt;a href=&quot;#&quot;&gt; 教程 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>路线优化成功。</translation>
    </message>
</context>
<context>
    <name>GamePageHeader</name>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>选择离游戏服务器最近的大洲或地区，以获得最佳性能。</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>显示连接和硬件性能数据</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>开启游戏覆盖界面，在游戏时直接在屏幕上显示实时 Ping 和硬件性能数据。无需离开游戏，即可掌握连接速度和系统占用情况。</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>关闭优化设置，可能导致断线。</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>服务器不可用</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>服务器不可用</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>重定向登录</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>重新优化</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>重新优化所有路线</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>确定要重新优化所有路线吗？此操作可能需要几秒钟。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>是，重新优化</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>申请游戏</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>搜索游戏、类别或主题</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>没找到想要的？&lt;a href=&quot;#&quot;&gt; 申请游戏 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>禁用%1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 个结果</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>搜索游戏</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>找不到“%1”。该游戏目前可能不支持 Ping 测量。</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>无法测量 Ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是服务器问题或临时错误，请稍后再试。</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>所有程序</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>开机自动启动</translation>
    </message>
    <message>
        <source>Corvane will start automatically with Windows</source>
        <translation>Corvane 将随 Windows 自动启动</translation>
    </message>
    <message>
        <source>Activate when starting Corvane</source>
        <translation>启动 Corvane 时自动开启</translation>
    </message>
    <message>
        <source>Corvane will be activated automatically when started</source>
        <translation>Corvane 启动后将自动开启</translation>
    </message>
    <message>
        <source>Minimize Corvane to tray on close</source>
        <translation>关闭时最小化到托盘</translation>
    </message>
    <message>
        <source>When I click close, Corvane will be running in the background in the tray</source>
        <translation>点击关闭后，Corvane 将在托盘中后台运行</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Corvane</source>
        <translation>应用通过 Corvane 连接时显示通知</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Corvane, is started, a notification will be displayed via Windows</source>
        <translation>在 Corvane 中有活动路线的应用启动时，将通过 Windows 显示通知</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>通过操作系统设置缩短键盘按键的响应时间。</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>停止所有连接的快捷键</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>按下快捷键后，前台的活动游戏连接将被立即中断</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>设置已恢复！</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>使用设置已恢复为默认值。</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>路线设置已恢复为默认值。</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>使用设置</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>硬件数据监控</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>实时跟踪系统 CPU、GPU 和 RAM 的性能。关闭后将无法使用覆盖界面功能。</translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation>路线设置</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>路线优化精度</translation>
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
        <translation>路线分析协议</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>网络协议</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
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
        <translation>实时优化</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>实时计算最适合你连接的路线，确保始终使用最佳路线</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>智能优化</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>仅分析对你的连接可能有效的路线</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>启用高优先级 QoS</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Corvane will have better performance due to traffic control</source>
        <translation>启用 QoS 后，通过流量控制，使用 Corvane 的应用将获得更好的性能</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>允许双路线</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>通过两条路线同时向目标服务器发送数据包，优化信息传输</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>启用高位 UDP 端口</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>使用高位 UDP 端口，适用于 NAT/防火墙环境</translation>
    </message>
    <message>
        <source>Packets redirection method</source>
        <translation>数据包重定向方式</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自动（推荐）</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>传统 - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>测试版 - WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Windows 网络设置</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>此选项会将 Network Shell 和 IPConfig 设置恢复为默认值。</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>重置网络设置</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>route</source>
        <translation>路线</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>恢复%1设置</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>确定要恢复%1设置吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>是，恢复</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>为应用这些更改，你的网络连接将暂时重启。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>设置已重置！</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing the window quits Corvane</source>
        <translation>此桌面没有系统托盘：关闭窗口将退出 Corvane</translation>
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
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>需要帮助？通过以下渠道获取支持。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>常见疑问解答</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>联系客服</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>加入社区</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>探索提升游戏体验的教程。</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>从我们专业的支持团队获得所需帮助。</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>加入我们的 Discord 服务器，获取实时支持和游戏社区的帮助。</translation>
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
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>过往 Ping 结果</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>上次结果</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>硬件信息</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>前往常规设置</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>最新添加的游戏</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>无法重新绑定快捷键 {%1, %2}，GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>快捷键错误</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>你获得了一件</translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>稀有物品！</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>与你并肩作战！</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>领取</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>打开看看</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>网络优先级已设置！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>已按所选顺序为你的连接设置优先级。多网络已启用。</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>网络优先级设置失败！</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>请检查你的配置后重试。</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>设置网络优先级顺序</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>服务商：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>接口 IPv4：</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>仅支持 IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公网 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公网 IPv6：</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>仅支持 IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>为每个网络选择优先级。</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>上次会话数据</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>评价连接</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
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
        <translation>平均抖动</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>暂无连接</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>在这里查看上次会话的数据并评价其质量。</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>准备好优化了吗？&lt;a href=&quot;#&quot;&gt; 添加连接 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>正在检查更新... </translation>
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
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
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
        <translation>正在分析路线</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>你有一条新消息</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 条新%2</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>所有地区</translation>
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
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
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
        <translation>南极洲</translation>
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
        <translation>AI 驱动的</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>游戏优化</translation>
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
        <translation>邮箱或密码无效</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account</source>
        <translation>请前往 %1 登录以激活你的账号</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>请确认你的邮箱</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>你无法参加此次封闭测试</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>内部错误：</translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>未知错误：</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>邮箱不能为空</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>请输入有效的邮箱</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>输入邮箱</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>保持登录</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;你的 Discord 登录需要确认！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Corvane portal</source>
        <translation>前往 Corvane 门户</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>使用 Discord 继续</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>还没有账号？</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>已记录日志</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>时间 | 事件</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>服务器已移除</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Your change could not be saved</source>
        <translation>无法保存更改</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>正在重置，请稍候</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>网络配置已重置。请重启电脑以完成此过程。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>重置网络配置</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>还原窗口</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.

Continue?</source>
        <translation>被代理应用的网络连接将被关闭。

是否继续？</translation>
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
        <translation>此账号刚刚在另一台设备上登录</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>同一账号同一时间只能在一台设备上登录。</translation>
    </message>
    <message>
        <source>If you share a subscription with other members, use your own account. If you have none, ask the subscription&apos;s owner to register one for you.</source>
        <translation>如果你与他人共享订阅，请使用你自己的账号。如果你还没有账号，请让订阅所有者为你注册一个。</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>在此了解更多</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好的，关闭</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>使用所有可用方式均无法探测网络</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Corvane may work improperly. Please contact the support.</source>
        <translation>Corvane 可能无法正常工作，请联系客服。</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>连接规则已更新</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>我们更新了亚洲和大洋洲的网络地区。</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>新增大洋洲后，现有规则可能需要更新。你当前有使用亚洲地区的连接规则，是否要更改？</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>更改为大洋洲</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>保留亚洲</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>设置尚未保存。确定要离开吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>是，离开</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>你的游戏体验</translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation>体验</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>全面优化</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>我们的&lt;b&gt;AI 优化技术&lt;/b&gt;确保连接稳定。</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>是时候让你的
连接更上</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>一层楼！</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>&lt;b&gt;超过 2000 款游戏&lt;/b&gt;，让你 &lt;br&gt;畅享&lt;b&gt;高质量&lt;/b&gt;、&lt;br&gt;&lt;b&gt;高速&lt;/b&gt;的在线游戏连接。</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>你为什么选择我们来提升&lt;br&gt;你的&lt;b&gt;游戏体验？&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS 低，游戏卡顿</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>无法优化服务器路线</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>系统拖慢性能</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping 高，响应慢</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>难以选出延迟最低的服务器</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>连接不稳定或波动</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>创建账号</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>稍后再看</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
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
        <translation>启用游戏内覆盖界面</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>“关闭 Windows 性能计数器”当前已启用</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>要启用游戏内覆盖界面，必须在 FPS 提升中关闭此选项。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>带我前往</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路线应用成功！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>启动游戏，享受稳定连接吧。</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>无法应用路线</translation>
    </message>
    <message>
        <source>Choose a region or server for the game and try again.</source>
        <translation>请为游戏选择地区或服务器后重试。</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>应用路线</translation>
    </message>
    <message>
        <source>The Corvane proxy is currently disabled</source>
        <translation>Corvane 代理当前已关闭</translation>
    </message>
    <message>
        <source>To optimize this connection, the Corvane proxy must be enabled.</source>
        <translation>要优化此连接，必须开启 Corvane 代理。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>开启并应用路线</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>服务器不可用</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>请选择其他服务器以继续优化 %1</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>选择地区或服务器</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什么区别？</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>没有到测试服务器的路由</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>网络优先级已更改</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>你的网络将短暂断开以使更改生效。
如果选择暂不应用，设置将在下次重启电脑时生效。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>稍后再说</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>是，重启连接</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>网络优先级已设置！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>已按所选顺序为你的连接设置优先级。多网络已启用。</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>网络已刷新</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>已列出所有可用于多网络的网络。</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>同时使用多个连接来优化你的应用，防止会话中断。</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>刷新网络</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>查看是否有新的可用网络。</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>“传统 - NDIS”模式不支持多网络</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>正在识别连接</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>点击开启多网络</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>只需几秒钟... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>同时使用多个连接，适合拥有多个网络服务商的用户。</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>在&lt;a href=&quot;settings&quot;&gt;数据包重定向方式&lt;/a&gt;（常规设置）中切换到“测试版 - WFP”即可使用多网络。</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>服务商：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>接口 IPv4：</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>仅支持 IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公网 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公网 IPv6：</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>仅支持 IPv4</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>为确保连接稳定，你需要至少选择两个有效的网络服务。</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>你也可以只选择想要使用的特定网络接口。</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>仅使用单一网络服务无法提升稳定性。</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>所有选中的网络接口都会消耗流量。</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系统上被阻止</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane 无法访问运行此功能所需的系统资源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因吗？&lt;a href=&apos;#&apos;&gt;查看可能的解决方法&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No usable network interface was found.</source>
        <translation>未找到可用的网络接口。</translation>
    </message>
    <message>
        <source>No usable network interface found</source>
        <translation>未找到可用的网络接口</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network connections reaches the internet. Connect one and refresh the networks.</source>
        <translation>这台电脑的网络连接都无法访问互联网。请连接一个网络后刷新网络列表。</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>为什么此功能不可用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>你系统中的某些因素阻止了 Corvane 运行此功能。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>你可以尝试：</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>如果错误仍然存在，请</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>联系我们的客服</translation>
    </message>
    <message>
        <source>The packet driver is not set up: Corvane&apos;s data folder has no system/devices/nfcorvan entry</source>
        <translation>数据包驱动未设置：Corvane 的数据文件夹中没有 system/devices/nfcorvan 条目</translation>
    </message>
    <message>
        <source>Corvane lacks the network administration capability (CAP_NET_ADMIN) it needs to set the driver up</source>
        <translation>Corvane 缺少设置驱动所需的网络管理权限（CAP_NET_ADMIN）</translation>
    </message>
    <message>
        <source>iptables or its NFQUEUE target is not available</source>
        <translation>iptables 或其 NFQUEUE 目标不可用</translation>
    </message>
    <message>
        <source>Create the entry system/devices/nfcorvan in Corvane&apos;s data folder</source>
        <translation>在 Corvane 的数据文件夹中创建 system/devices/nfcorvan 条目</translation>
    </message>
    <message>
        <source>Run Corvane as root in a network namespace of its own, for example with ip netns exec</source>
        <translation>以 root 身份在独立的网络命名空间中运行 Corvane，例如使用 ip netns exec</translation>
    </message>
    <message>
        <source>Start Corvane with --logging and read the NetFilter lines of client.log</source>
        <translation>使用 --logging 启动 Corvane，并查看 client.log 中的 NetFilter 日志行</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Corvane ON</source>
        <translation>Corvane 已开启</translation>
    </message>
    <message>
        <source>Corvane OFF</source>
        <translation>Corvane 已关闭</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>没找到想要的？&lt;br&gt; &lt;a href=&quot;#&quot;&gt; 申请游戏 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>最新动态</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>查看全部文章</translation>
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
        <translation>加载中...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>你有一条新消息</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 条新%2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>准备好优化了吗？</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>添加游戏或应用，确保最佳连接路线。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>电脑加速</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>系统调校</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>内存清理</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>系统性能增强</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>高性能</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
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
        <translation>地区 Ping 测试失败</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>地区 Ping 测试完成</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>正在检测所选游戏地区的 Ping</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是网络问题或临时错误。</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>查看地区 Ping 结果。</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需几秒钟...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看结果</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>重新测试 Ping</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>检测游戏 Ping</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>根据你选择的地区查看多个游戏服务器的 Ping。</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>查看历史</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>选择要检测 Ping 的游戏</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>上次结果</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>最佳服务器</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>最差服务器</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>服务器地区（A-Z）</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>服务器地区（Z-A）</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>服务器</translation>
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
        <translation>服务器无响应</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>该地区的服务器通信不可用</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>尚未检测 Ping</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Corvane. Data will appear here.</source>
        <translation>在不使用 Corvane 的情况下检测游戏延迟，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>想测试性能？&lt;a href=&quot;#&quot;&gt;选择要检测 Ping 的游戏&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>评价你的连接</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>帮助我们了解你的选择！告诉我们原因，你的反馈很重要！</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>删除评论</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>添加评论</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>更多详情</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>我的数据</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>网络服务商</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>我的推广链接</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>链接已复制到剪贴板</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> 确定要退出登录吗？ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>你收到的是临时密码，请立即重置。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>密码必须包含：</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>至少 8 个字符</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>至少一个数字</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>至少一个符号</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>至少一个小写字母</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>至少一个大写字母</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;哎呀，出错了！&lt;/b&gt;请重试，如果问题仍然存在，请联系客服。</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>确认并登录</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>正在检查更新... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>验证代理规则文件</translation>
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
        <translation>已使用</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>为什么此功能不可用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>你系统中的某些因素阻止了 Corvane 运行此功能。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>缺少管理员权限</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>杀毒软件、防火墙或其他安全软件阻止了访问</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>你可以尝试：</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>检查杀毒软件和防火墙设置</translation>
    </message>
    <message>
        <source>Running in a container or user namespace, which never has the machine&apos;s CAP_SYS_NICE</source>
        <translation>在容器或用户命名空间中运行，它永远没有本机的 CAP_SYS_NICE</translation>
    </message>
    <message>
        <source>Run Corvane as root, or give it CAP_SYS_NICE: freeing other programs&apos; memory needs it</source>
        <translation>以 root 身份运行 Corvane，或授予它 CAP_SYS_NICE：释放其他程序的内存需要它</translation>
    </message>
    <message>
        <source>Run Corvane outside a container or user namespace</source>
        <translation>在容器或用户命名空间之外运行 Corvane</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系统上被阻止</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane 无法访问运行此功能所需的系统资源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因吗？&lt;a href=&apos;#&apos;&gt;查看可能的解决方法&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>不清理这些应用</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未添加例外</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>让重要应用不受影响</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>不想清理某个应用？&lt;a href=&apos;#&apos;&gt;添加应用&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>白名单已更新！</translation>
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
        <translation>内存清理成功</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>现已释放 %1 GB 内存。</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>内存清理</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>清理不必要的内存，提升系统性能。&lt;br&gt;适合长时间使用后或运行多个应用时使用。</translation>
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
        <translation>已用</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>共 %1 GB</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>无法清理内存</translation>
    </message>
    <message>
        <source>No memory could be freed on this system.</source>
        <translation>未能在此系统上释放任何内存。</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>现已释放 %1 MB 内存。</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>服务器监控</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>实时跟踪你的连接 Ping 变化。</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>查看日志</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>所有指标</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | 秒</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>监控已关闭</translation>
    </message>
    <message>
        <source>Measure your connection without Corvane. Data will appear.</source>
        <translation>在不使用 Corvane 的情况下测量你的连接，数据将显示在这里。</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>查看服务器 Ping 跟踪？&lt;a href=&quot;#&quot;&gt; 启用&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>添加服务器</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP（默认）</translation>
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
        <translation>输入主机或服务器 IP</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>该主机已在监控中。</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>请尝试其他主机或 IP 地址。&lt;a href=&quot;#&quot;&gt;重试&lt;/a&gt;</translation>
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
        <translation>亚洲</translation>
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
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>自动选择服务器</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Corvane 会动态选择对你的连接最有效的路线，并根据游戏地区在全球或大洲范围内进行优化。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>降低延迟、提升稳定性，无需了解游戏服务器的位置。</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>手动选择服务器</translation>
    </message>
    <message>
        <source>You select the Corvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>由你选择离游戏服务器最近的 Corvane 服务器来优化连接，有望降低延迟。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>降低延迟、提升稳定性，或通过选择附近的服务器强制使用特定地区。</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>社区服务器选择</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Corvane 会动态选择对你的连接最有效的路线，并根据社区服务器所在地区进行优化。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>连接社区服务器时降低延迟、提升稳定性。</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>为 %1 选择路线</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>何时使用？</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>选择你要游戏的地区，我们会找到离它最近的服务器。</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>选择一台离你要游玩的服务器较近的我们的服务器。</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>从列出的社区服务器中选择你要连接的服务器。</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什么区别？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Corvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;注意。&lt;/b&gt;手动选择时，为确保稳定并降低延迟，你必须选择离游戏服务器最近的 Corvane 服务器，否则服务效果可能会下降。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>community</source>
        <translation>社区</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>申请新游戏或程序</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>申请游戏</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>监控网络活动以创建新的游戏/程序申请</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>应用官方名称</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>非官方服务器</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>非官方服务器名称</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>网络分析器</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>连接诊断</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>上次结果</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>历史结果</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>网络服务商</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>用户位置</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>网页浏览</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>语音通话</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4K 视频串流</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>视频会议</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>低延迟游戏</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>显示你的连接在各类活动中的表现，即使在网络负载较高时也是如此。</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>指标：</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>下载：&gt; 2 Mb/s | 上传：&gt; 100 Kb/s | 延迟：&amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 100 Kb/s | 上传：&gt; 100 Kb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K 视频串流</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 25 Mb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 10 Mb/s | 上传：&gt; 5 Mb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>下载：&gt; 10 Mb/s | 上传：&gt; 3 Mb/s | 延迟（第 95 百分位）：&amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>理想条件下</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>负载条件下</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>显示数据在你的设备与服务器之间传输所需的时间。延迟越低，连接响应越快。</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>无负载</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>负载下（下载）</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>负载下（上传）</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>缓冲区膨胀</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>显示你的连接应对大流量的表现。延迟增幅越小，稳定性越好。</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>延迟增加 &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>延迟增加 &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>延迟增加 &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>延迟增加 &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>延迟增加 &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>延迟增加 &gt;= 400 ms</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>已用流量：</translation>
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
        <translation>抖动：</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>你从互联网接收数据的速度，例如下载文件或观看视频时。速度越高，访问在线内容越快。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>你向互联网发送数据的速度，例如上传文件或进行视频直播时。上传速度越高，上传越快。</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>数据包</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>已发送和已接收的数据包数量。</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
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
        <translation>UDP（用户数据报协议）</translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP 是一种快速发送数据的协议，不会检查每个数据片段是否正确到达。它非常适合需要速度并能容忍少量丢失的活动，如在线游戏和直播。</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP（传输控制协议）</translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP 确保所有数据安全、按正确顺序到达。它更可靠，但比 UDP 稍慢，非常适合网页浏览或下载文件等活动。</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP（互联网控制消息协议）</translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP 是用于检查网络状态的协议，例如你用“ping”测试连接时。它不像 UDP 和 TCP 那样传输数据，而是帮助诊断网络问题。</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>MTR 统计</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>显示你的连接到达服务器所经过的各个节点，帮助你检查沿途是否有减速或数据丢失。</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>延迟（也称 Ping）是数据从你的设备到服务器再返回所需的时间。延迟越低，响应越快。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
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
        <translation>丢包</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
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
        <translation>DNS 服务器状态</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS 负责解析你访问的网站地址。在这里可以查看 DNS 服务器的响应速度，判断它是否工作正常、速度良好。</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>平均响应</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>无响应</translation>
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
        <translation>DNS 解析测试失败</translation>
    </message>
    <message>
        <source>Protocol latency test failed</source>
        <translation>协议延迟测试失败</translation>
    </message>
    <message>
        <source>Connection performance test failed</source>
        <translation>连接性能测试失败</translation>
    </message>
    <message>
        <source>Data routing test failed</source>
        <translation>数据路由测试失败</translation>
    </message>
    <message>
        <source>Results may be partial</source>
        <translation>结果可能不完整</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Corvane server</source>
        <translation>Corvane 服务器</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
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
        <translation>必选</translation>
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
        <translation>分享到社交媒体。</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>秀出来！</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>数据很棒？</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>晒一晒！</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>连接有问题？</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>告诉你的朋友！</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>游戏不稳定？</translation>
    </message>
    <message>
        <source>Optimize with Corvane!</source>
        <translation>用 Corvane 优化！</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>导出结果</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>过往扫描结果</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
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
        <translation>正在验证 DNS 解析</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>正在检查 DNS 服务器响应时间...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>正在测量平均 DNS 解析速度...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>正在评估服务器位置...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>正在检查协议延迟</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>正在测量抖动以评估数据传输...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>正在检查各协议的平均延迟...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>正在跟踪数据包传输速率...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>正在测量丢包以检测连接...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>正在测量连接性能</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>正在测量缓冲区膨胀...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>正在检查无负载、下载和上传时的延迟...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>正在分析浏览、通话和游戏的性能...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>正在测量数据传输的下载速度...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>正在验证上传速度...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>正在分析数据路由</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>正在测量每条路线的延迟...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>正在跟踪每一跳的丢包...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>正在监控发送和接收的数据...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>正在评估响应时间...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>正在识别高延迟路线...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>立即查看你的结果</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>正在获取配置...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>正在获取服务器列表...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>正在根据 Ping 选择最佳服务器...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>正在开始缓冲区膨胀测试...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>正在开始下载测试...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>正在测试下载速度...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>正在开始上传测试...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>正在测试上传速度...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>扫描失败！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看结果</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>你想分析什么？</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>选择要分析的网络连接项目。取消勾选不需要的项，或保持全选以进行完整的网络诊断。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>验证 DNS 解析</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>检查你当前的 DNS 服务器是否正常工作，它能确保你快速、安全地访问游戏服务器。</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS 解析</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>启动游戏时，你的设备会立即将域名转换为 IP 地址，让你顺畅地连接到游戏服务器。

快速的 DNS 解析让你进入游戏毫无延迟。

在分秒必争的游戏中，这对流畅体验至关重要。</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>测量连接性能</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>检查你的连接速度，评估影响连接质量的关键因素，确保游戏快速、流畅、不卡顿。</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>连接速度</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>连接速度衡量数据从你的设备传输到游戏服务器的快慢。

速度越高，游戏越流畅，你的操作能实时生效。

吞吐量检测会检查你的连接在激烈对局中处理大量数据的能力，让你始终领先一步。</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>检查协议延迟</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>通过测量延迟、抖动和丢包，评估 UDP、TCP 和 ICMP 协议下的连接稳定性和性能。</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>连接质量</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>连接质量不只关乎速度，还关乎可靠性和一致性。

低 Ping 带来更快的响应。

丢包检测确保你的数据到达服务器，防止断线。

抖动和缓冲区膨胀测量确保连接保持稳定，让游戏流畅平稳。</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>分析数据路由</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>检查数据路径中的瓶颈，并监控各网络节点之间的连接。</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>数据路由</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>数据路由描绘了你的数据往返游戏服务器的路径，让连接保持流畅、不卡顿。

MTR 等工具会跟踪这条路径，找出可能拖慢你的瓶颈。

通过优化这些路线，我们减少延迟，确保游戏流畅、响应迅速。</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed!</source>
        <translation>导出失败！</translation>
    </message>
    <message>
        <source>The scanner result could not be saved as PNG.</source>
        <translation>无法将扫描结果保存为 PNG。</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>导出完成！</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>扫描结果已保存为 PNG。</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>连接诊断</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>扫描你的网络，找出潜在问题并分析性能。</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>查看历史</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>运行扫描</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>尚未运行扫描</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Corvane. Data will appear.</source>
        <translation>运行扫描，在不使用 Corvane 的情况下分析你的连接，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>准备开始了吗？&lt;a href=&quot;#&quot;&gt;运行扫描&lt;/a&gt;</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>名为“%1”的文件已存在。要替换它吗？</translation>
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
        <translation>游戏</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>正在验证你的访问权限</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>请稍候，或&lt;a href=&quot;%1&quot;&gt; 不使用自动登录继续 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>无法添加此服务器。请重试或联系客服。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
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
        <translation>丢包</translation>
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
        <translation>抖动</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>次数</translation>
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
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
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
        <translation>自定义地区</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>搜索地区</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>搜索服务器</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>不符合预期？&lt;a href=&quot;#&quot;&gt; 帮助中心 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（推荐）</translation>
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
        <translation>程序</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>网络分析器</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>电脑加速</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>社区服务器</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>无法获取测速配置</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>测速配置无效</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>无法获取测试服务器</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>测试服务器无响应</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>无法解析测试服务器地址</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>下载测试期间没有传输数据</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>下载预测试失败</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>上传测试期间没有传输数据</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>上传预测试失败</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Corvane.&lt;/font&gt;</source>
        <translation>看看&lt;font color=&apos;#EBECED&apos;&gt;你的连接&lt;/font&gt;在&lt;font color=&apos;#EBECED&apos;&gt;不使用 Corvane 时&lt;/font&gt;表现如何。</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>继续&lt;font color=&apos;#EBECED&apos;&gt;探索&lt;/font&gt;，用我们的&lt;font color=&apos;#EBECED&apos;&gt;三款强大工具&lt;/font&gt;&lt;font color=&apos;#EBECED&apos;&gt;免费&lt;/font&gt;找出&lt;font color=&apos;#EBECED&apos;&gt;我们能帮你&lt;/font&gt;识别的问题。</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>不清楚是什么&lt;font color=&apos;#EBECED&apos;&gt;拖慢了&lt;/font&gt;你的&lt;font color=&apos;#EBECED&apos;&gt;网络？&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>想&lt;font color=&apos;#EBECED&apos;&gt;了解你的连接&lt;/font&gt;，却迷失在&lt;font color=&apos;#EBECED&apos;&gt;技术细节&lt;/font&gt;中？</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>你的&lt;font color=&apos;#EBECED&apos;&gt;网络&lt;/font&gt;套餐&lt;font color=&apos;#EBECED&apos;&gt;跟得上你的游戏&lt;/font&gt;吗？</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>不清楚&lt;font color=&apos;#EBECED&apos;&gt;在不同活动中&lt;/font&gt;，&lt;font color=&apos;#EBECED&apos;&gt;什么在影响&lt;/font&gt;你的连接？</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>厌倦了&lt;font color=&apos;#EBECED&apos;&gt;进入服务器&lt;/font&gt;后&lt;font color=&apos;#EBECED&apos;&gt;才发现 Ping 很高&lt;/font&gt;？</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>为了找到&lt;font color=&apos;#EBECED&apos;&gt;最佳 Ping&lt;/font&gt;，不停尝试&lt;font color=&apos;#EBECED&apos;&gt;多个服务器&lt;/font&gt;？</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>已优化</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>关闭 Windows 性能计数器</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>关闭 Windows 监控，释放 CPU 资源，提升游戏性能。</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>如果你喜欢在游戏时查看详细的系统性能统计，或经常调整电脑性能，可能更适合保持监控开启。</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>游戏性能最大化</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>优先处理游戏进程，尽量减少其他程序的影响。</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>如果你的电脑已经是能全程开最高画质的猛兽，你可能察觉不到差别。不过，谁说你想省电呢？</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>后台进程最低优先级</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>降低后台服务的优先级，为游戏释放更多资源。</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>如果你经常在游戏时同时运行重型程序（如录制或直播），启用最低优先级可能会影响这些任务的性能。</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>关闭网络节能</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>关闭网络节能功能，提升连接稳定性。</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>如果你只是浏览网页或看直播，节省一点电量也许是个好主意。但如果你的目标是赢，节能模式可能会拖后腿。</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>关闭 Game Bar 后台录制</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>关闭自动录制和截图，释放资源并提升 FPS。</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>如果你喜欢自动记录精彩操作，不想错过任何高光片段，可能更适合保持此功能开启。</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>保持所有核心活跃</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>保持所有 CPU 核心活跃，确保最高性能。</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>如果你的目标是省电，且玩的游戏要求不高，可能并不需要所有核心一直活跃。</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>关闭 NTFS 最后访问时间戳</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>关闭最近文件访问记录，提升磁盘性能。</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>如果你用电脑处理大量文件，并需要访问记录来整理或备份，最好保持此功能开启。</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>关闭 SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>关闭 SuperFetch，为游戏释放更多内存。</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>如果你经常在多个程序和游戏之间快速切换，关闭此功能可能导致它们在未使用时加载变慢。</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>关闭 Windows 文件索引</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>关闭 Windows 文件索引，让磁盘腾出来处理其他任务。</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>如果你经常使用快速搜索查找电脑上的文件，并依赖它工作或提高效率，可能更适合保持索引开启。</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>卓越性能模式</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>启用“卓越性能”电源计划。</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>如果你在使用未接电源的笔记本电脑或需要降低能耗，此功能可能会显著增加耗电，影响电池续航。</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>重启电脑以应用更改。</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>重启后，你就可以启用游戏内覆盖界面了。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>你需要重启电脑</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>功能不可用</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>不推荐的情况...</translation>
    </message>
    <message>
        <source>Network power-saving</source>
        <translation>网络节能</translation>
    </message>
    <message>
        <source>This turns off power-saving on the network adapters of Corvane&apos;s Windows settings model. This system&apos;s network connection is not interrupted.</source>
        <translation>这将关闭 Corvane 的 Windows 设置模型中网络适配器的节能功能。此系统的网络连接不会中断。</translation>
    </message>
    <message>
        <source>Yes, turn it off</source>
        <translation>是，关闭</translation>
    </message>
    <message>
        <source>On Linux these tweaks change Corvane&apos;s Windows settings model, not this system; process priorities and memory figures are real.</source>
        <translation>在 Linux 上，这些调校修改的是 Corvane 的 Windows 设置模型，而非本系统；进程优先级和内存数据是真实的。</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>进程</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>检测到</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>已发送数据包</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>已接收数据包</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Network Reset</source>
        <translation>网络重置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Speed limit applied</source>
        <translation>已应用限速</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Corvane</source>
        <translation>限制 Corvane 以外连接的速度</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>NDIS 模式不支持流量整形</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>在&lt;a href=&quot;#&quot;&gt; 常规设置 &lt;/a&gt;中切换到 WFP 模式即可使用流量整形。</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>流量整形已关闭</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Corvane.</source>
        <translation>限制 Corvane 以外连接的速度。</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>这不会影响你的路线优化。&lt;a href=&quot;#&quot;&gt; 启用 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>下载限制 (MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>上传限制 (MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>仅在代理较慢时限制</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>确定要重置设置吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Enable Traffic Shaper</source>
        <translation>启用流量整形</translation>
    </message>
    <message>
        <source>Speed limits for external connections</source>
        <translation>外部连接的速度限制</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Add Exceptions</source>
        <translation>添加例外</translation>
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
        <translation>除非你的带宽有限，否则我们不建议只使用一条路线。&lt;b&gt; 你的游戏体验可能会受到影响 &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>corvane::AppUpdater</name>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Updating to </source>
        <translation>正在更新到 </translation>
    </message>
</context>
<context>
    <name>corvane::AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>应用注册表错误</translation>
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
        <translation>正在运行：%1 (%2)</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>正在停止代理</translation>
    </message>
    <message>
        <source>Closing Corvane</source>
        <translation>正在关闭 Corvane</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>请重启系统以使用 NDIS 驱动</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>没有可用的数据包重定向方式</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>代理错误</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>正在启动代理</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>被代理应用的网络连接将被关闭。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>正在更改数据包重定向方式</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>改为 %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>代理未激活</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Corvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>似乎防火墙正在阻止 Corvane 驱动。将尝试更改数据包重定向方式以解决该问题。</translation>
    </message>
    <message>
        <source>Firewall blocked Corvane.</source>
        <translation>防火墙阻止了 Corvane。</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Corvane to exceptions. If error persist contact our support.</source>
        <translation>请关闭防火墙或将 Corvane 添加到例外中。如果错误仍然存在，请联系我们的客服。</translation>
    </message>
    <message>
        <source>Corvane carries a game&apos;s traffic through a packet driver, and this Linux system has none. The demo started with scripts/run provides one in a private network namespace; the README&apos;s section &quot;What the Linux build does not do&quot; explains it.</source>
        <translation>Corvane 通过数据包驱动传输游戏流量，而此 Linux 系统上没有该驱动。用 scripts/run 启动的演示会在一个私有网络命名空间中提供它；README 的 &quot;What the Linux build does not do&quot; 一节对此有说明。</translation>
    </message>
</context>
<context>
    <name>corvane::Diagnostics</name>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server...</source>
        <translation>正在连接诊断服务器...</translation>
    </message>
    <message>
        <source>Diagnostics connection error</source>
        <translation>诊断连接错误</translation>
    </message>
    <message>
        <source>Diagnostics server error</source>
        <translation>诊断服务器错误</translation>
    </message>
</context>
<context>
    <name>corvane::FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation>网络错误 %1：%2</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>IPv6 路线</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>IPv4 路线</translation>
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
        <translation>进程</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>检测到</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>已发送数据包</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>已接收数据包</translation>
    </message>
</context>
<context>
    <name>corvane::GeneralSettingsController</name>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>“测试版 - WFP”驱动不可用</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>“传统 - NDIS”驱动不可用</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>无法更改数据包重定向方式</translation>
    </message>
</context>
<context>
    <name>corvane::LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>正在加载应用</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>正在加载配置</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Discord sign-in needs port %1 on this computer, which is in use</source>
        <translation>Discord 登录需要使用本机的 %1 端口，但该端口已被占用</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Corvane app</source>
        <translation>验证成功。你可以关闭此页面并返回 Corvane 应用</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>验证服务器已更改。请重新输入邮箱和密码。</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>正在登录</translation>
    </message>
    <message>
        <source>The service&apos;s certificate is not trusted. If you gave Corvane a trust store (the --trust-store option), make sure it holds the certificate of the authority that issued the service&apos;s one.</source>
        <translation>服务的证书不受信任。如果您为 Corvane 指定了信任存储（--trust-store 选项），请确认其中包含签发该服务证书的机构的证书。</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was issued for another name than the address Corvane connected to. Check the service address (the --ws option) and your network.</source>
        <translation>服务的证书是为另一个名称签发的，与 Corvane 连接的地址不符。请检查服务地址（--ws 选项）和您的网络。</translation>
    </message>
    <message>
        <source>The service&apos;s certificate has expired. Check this computer&apos;s date and time; if they are right, the service has to renew its certificate.</source>
        <translation>服务的证书已过期。请检查此计算机的日期和时间；如果正确，则需要服务续订其证书。</translation>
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
        <translation>(路线:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>由于你的网络服务商限制了请求次数，无法使用 %1 探测网络。</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>将方式改为 %1 并重试？</translation>
    </message>
</context>
<context>
    <name>corvane::RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>已断开</translation>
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
        <translation>错误</translation>
    </message>
</context>
</TS>

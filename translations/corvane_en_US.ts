<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutCorvane</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>Games Added in the Last Month</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>Total Games Supported</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Total Connections This Week</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Number of Servers</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>About Corvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Allow list updated!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%1 %2 added in allow list.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Add app</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Keep your essential apps untouched</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Running process</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Browse file</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Choose from active processes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Add to allow list</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>Not a program</translation>
    </message>
    <message>
        <source>%1 cannot be run, so it cannot go on the allow list.</source>
        <translation>%1 cannot be run, so it cannot go on the allow list.</translation>
    </message>
    <message>
        <source>Select a program or drag &amp; drop it here</source>
        <translation>Select a program or drag &amp; drop it here</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>Select a program</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Use local routes first</translation>
    </message>
    <message>
        <source>Corvane will give preference to routes from your location</source>
        <translation>Corvane will give preference to routes from your location</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Prefer IPv6 routes</translation>
    </message>
    <message>
        <source>Corvane will give preference to IPv6 routes</source>
        <translation>Corvane will give preference to IPv6 routes</translation>
    </message>
    <message>
        <source>Download from Corvane CDN</source>
        <translation>Download from Corvane CDN</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Use specific game server</translation>
    </message>
    <message>
        <source>Tressway® routes</source>
        <translation>Tressway® routes</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>TCP Routes</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>UDP Routes</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>US West</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>N. California / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>US East</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>N. Virginia / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>Europe West</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Ireland / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>Europe Central</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Frankfurt / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>Asia Pacific NE</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tokyo / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>South America</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Africa</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Cape Town / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Middle East</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Bahrain / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>Asia Pacific S</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Mumbai / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>Asia Pacific SE</translation>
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
        <translation>&lt;b&gt;Enter the arena!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs:&lt;/b&gt; where champions connect!</source>
        <translation>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs:&lt;/b&gt; where champions connect!</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>For you</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Learn how to set up a game.</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>This Game does not have %1 server selection.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Community Server</translation>
    </message>
</context>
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
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP Protocol</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP Protocol</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>The connection-oriented protocol provides reliable communication with many features.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Connectionless real-time transport protocol offers faster communication process but poor reliability.</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>Official website</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Optimize server</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Adventure</translation>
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
        <translation>Card</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Co-Op</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Fight</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horror</translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation>MMORPG</translation>
    </message>
    <message>
        <source>Moba</source>
        <translation>Moba</translation>
    </message>
    <message>
        <source>Racing</source>
        <translation>Racing</translation>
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
        <translation>Shooter</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategy</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Survivor</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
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
        <translation>Turn</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Community Servers</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>How it works</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Explore and play</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Corvane optimization, ensuring better network performance for private games.</source>
        <translation>Play on the best community servers with free Corvane optimization, ensuring better network performance for private games.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Newest</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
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
        <translation>No results</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Nothing matched your search or filters.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Go to Connections</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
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
        <translation>%1 connection details</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>General Status</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane Server</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Game Server</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Protocol / Port</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Higher Ping</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Lower Ping</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Last Ping</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Average Ping</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>Data Connection</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>Bytes Sent</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>Bytes Received</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Packet Loss</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>Ping graph</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>Route Details</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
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
        <translation>Application</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane Server</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Game Server</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet enabled</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Connection details</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>No active connections</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Optimize for better performance. Data will appear.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsWaitingConnection</name>
    <message>
        <source>No active connections</source>
        <translation>No active connections</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Optimize for better performance. Data will appear.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Where do you want to check the ping?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 available server regions</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Change game</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Server region</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Server locations</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Ping measurement unavailable</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>It could be a server issue or a temporary error. Please try again later.</translation>
    </message>
</context>
<context>
    <name>CorvaneApp</name>
    <message>
        <source>You were signed in on another device</source>
        <translation>You were signed in on another device</translation>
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
    <name>Corvane_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>Select a key</translation>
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
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Server Protocol</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>Restarting Proxy</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Clear Exceptions</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Reset Settings</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Are you sure you want to clear those exceptions? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Are you sure you want to reset the settings?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Window Size</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatic (Recommended)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Select a key</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Functionality unavailable</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>You will have to restart your computer</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Discover the Network Analyzer</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Get to know</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Real-time</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Ping check</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Don&apos;t show again</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>What is it?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Gateway: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Cannot find gateway: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Spike detected (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Packet loss detected</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>DNS resolution timed out</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Host %1 lookup failed: %2</translation>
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
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Network Analyzer</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Export result</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>How it works</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Real-time monitoring</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping for games</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Monitoring started</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Monitoring stopped</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Diagram updated successfully.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Diagram updated failed. Try again</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Game route diagram</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Refresh diagram</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet enabled</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Estimated ping (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Estimated ping</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Corvane Server</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>Ready to boost your experience?</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Corvane you have:</source>
        <translation>You&apos;re here thanks to our official partnership with Discord. With Corvane you have:</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>AI Route Optimization</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Community Servers</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>Play on community-created private servers, using optimized routes between you and the game server.</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>FPS
Boost</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Network Analyzer</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>See tutorial</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Cannot determine the system DNS servers</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Local Network</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Local DNS server</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS resolution is not working, check your DNS configuration</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>An error occured while loading</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Add exception</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Choose apps to bypass speed limits</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>Add App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>No exceptions added</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Add apps to bypass speed restricionts. Data will appear.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Clear Exceptions</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Are you sure you want to clear all exceptions?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>Conclude</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;Skip&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;Continue later&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Learn how to set up a game.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Skip tutorial</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>Manage your optimized connections</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Choose the game or app to optimize</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>Select a region or server</translation>
    </message>
    <message>
        <source>This rule defines the Corvane routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>This rule defines the Corvane routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>Select a route</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>What are advanced settings?</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</translation>
    </message>
    <message>
        <source>Update Corvane routes if needed</source>
        <translation>Update Corvane routes if needed</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Ready to optimize</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>If you want to stop optimization</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Learn how to configure a route</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Start step by step</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>You haven&apos;t finished the tutorial yet</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;Continue tutorial&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>All regions</source>
        <translation>All regions</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Africa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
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
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>Choose a region or server</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Routes applied successfully!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Start the game and enjoy a stable connection.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Settings reset sucessfully.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Routes disabled successfully.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Reset app settings</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Do you want to continue? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Yes, reset</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Apply routes</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Choose a region or server first.</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>Server unavaliable</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>Select another server to improve gameplay</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>No game route yet</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Select route to improve gameplay. Diagram will appear.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Successfully optimized routes.</translation>
    </message>
</context>
<context>
    <name>GamePageHeader</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Choose the continent or region closest to the game server for best performance.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Show connection and hardware performance data</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Disables the optimization setting. May cause disconnection.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>Server Unavailable</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server unavailable</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Redirect login</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Re-optimize</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Re-optimize all routes</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Do you really want to optimize all routes again? This action may take a few seconds.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Yes, re-optimize</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Request game</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>Search for a game, category or theme</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>We could not find &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Disable %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 results</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Search for a game</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Ping measurement unavailable</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>It could be a server issue or a temporary error. Please try again later.</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>All programs</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Games</translation>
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
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>Start automatically with Windows</translation>
    </message>
    <message>
        <source>Corvane will start automatically with Windows</source>
        <translation>Corvane will start automatically with Windows</translation>
    </message>
    <message>
        <source>Activate when starting Corvane</source>
        <translation>Activate when starting Corvane</translation>
    </message>
    <message>
        <source>Corvane will be activated automatically when started</source>
        <translation>Corvane will be activated automatically when started</translation>
    </message>
    <message>
        <source>Minimize Corvane to tray on close</source>
        <translation>Minimize Corvane to tray on close</translation>
    </message>
    <message>
        <source>When I click close, Corvane will be running in the background in the tray</source>
        <translation>When I click close, Corvane will be running in the background in the tray</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Corvane</source>
        <translation>Display a notification when an application is connected via Corvane</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Corvane, is started, a notification will be displayed via Windows</source>
        <translation>When an application, which has an active route in Corvane, is started, a notification will be displayed via Windows</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Hot Keys</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>Decreases response time between keyboard keys through operating system settings.</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>Shortcut to stop all connections</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>Settings restored!</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>Usage settings have been restored to default.</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>Route settings have been restored to default.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>General Settings</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>Usage settings</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restore default</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Window Size</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Hardware data monitoring</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation>Route settings</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>Accuracy in route optimization</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>Protocols for routes analysis</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Network protocol</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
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
        <translation>IP version</translation>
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
        <translation>Real-time optimization</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Smart optimization</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>Analyze only the routes that can be efficient for your connection</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>Enable high priority QoS</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Corvane will have better performance due to traffic control</source>
        <translation>By activating QoS, applications that are using Corvane will have better performance due to traffic control</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>Allow dual routes</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>Enable high UDP ports</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>Use high UDP ports, useful in NAT/Firewall environments</translation>
    </message>
    <message>
        <source>Packets redirection method</source>
        <translation>Packets redirection method</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatic (Recommended)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Windows network settings</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>This option resets Network Shell and IPConfig settings back to default.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Reset network settings</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>usage</translation>
    </message>
    <message>
        <source>route</source>
        <translation>route</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>Restore %1 settings</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>Are you sure you want to restore the %1 settings?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>Yes, restore</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Your internet connection will be temporarily restarted to apply these changes. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Yes, reset</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>Settings reset!</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing the window quits Corvane</source>
        <translation>No system tray on this desktop: closing the window quits Corvane</translation>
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
        <translation>Use</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Help Center</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Need help? Get support through the channels below.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Commom questions</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Talk to support</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Join the community</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Help Center</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>Discover tutorials to enhance your gaming experience.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Get the assistance you need from our dedicated support team.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Join our Discord server for real-time support and assistance from our gaming community.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Past ping results</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Last result </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Go to General Settings</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>Latest added games</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>Failed to rebind to hot key {%1, %2}, GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>HotKey error</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>You have received a </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>Rare item!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>is with you on the game!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Claim</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Open and find out</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Network priority set!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Your connections have been prioritized as selected. Multi Internet is active.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Failed to set network priority!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Please check your configuration and try again.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Set network priority order</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provider:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>Interface IPv4:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Supports only IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Public IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Public IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Supports only IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Select a priority for each network.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Last session data</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Rate connection</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Lower ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Average ping</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Average Jitter</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Packet loss</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>No connections yet</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>View data from your last session here and rate its quality.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Looking for updates... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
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
        <source>Analyzing routes</source>
        <translation>Analyzing routes</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>messages</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>There is a new message for you</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 new %2</translation>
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
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>AN AI-POWERED</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>GAME OPTIMIZATION</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>PLATFORM</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>Invalid email or password</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account</source>
        <translation>Please login at %1 to activate your account</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>Please confirm your email</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>You cannot participate in this closed beta test</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>Internal error: </translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>Unknown error: </translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Email cannot be empty</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Please enter a valid Email</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>Enter email</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Password cannot be empty</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Keep me logged in</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Corvane portal</source>
        <translation>Go to Corvane portal</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Continue with Discord</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Don&apos;t have an account?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>Registered Logs</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Timestamp | Events</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>Server removed</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Your change could not be saved</source>
        <translation>Your change could not be saved</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>Reset is in progress, please wait</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>Network configuration has been reset. Restart the computer to complete the process.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>Reset network configuration</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Restore Window</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Checking for Updates...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.

Continue?</source>
        <translation>Network connections of proxied application will be closed.

Continue?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>This account just logged in on a different device</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>You can log in to only one device at a time with the same account.</translation>
    </message>
    <message>
        <source>If you share a subscription with other members, use your own account. If you have none, ask the subscription&apos;s owner to register one for you.</source>
        <translation>If you share a subscription with other members, use your own account. If you have none, ask the subscription&apos;s owner to register one for you.</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>See more here</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Ok, close</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Could not discover network by using all available methods</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Get in touch</translation>
    </message>
    <message>
        <source>Corvane may work improperly. Please contact the support.</source>
        <translation>Corvane may work improperly. Please contact the support.</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Connection rules have been updated</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>We have updated our network regions for Asia and Oceania.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Change to Oceania</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Keep Asia</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Settings were not saved. Do you really want to leave?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Yes, I want to leave</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>YOUR </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>GAMEPLAY</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> EXPERIENCE</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>OPTIMIZED</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>NEXT LEVEL!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>Low FPS, laggy gameplay</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Can&apos;t optimize server routes</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>System slowing down performance</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>High ping, slow response</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Hard to pick lowest latency server</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Unstable connection or fluctuations</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>I&apos;ll view it later</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Got it!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>Apply in-game overlay</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>&quot;Turn off Windows performance counters” is currently enabled</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>To apply in-game overlay, this option in FPS boost must be disabled.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>Take me there</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Routes applied successfully!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Start the game and enjoy a stable connection.</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>Routes could not be applied</translation>
    </message>
    <message>
        <source>Choose a region or server for the game and try again.</source>
        <translation>Choose a region or server for the game and try again.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Apply Routes</translation>
    </message>
    <message>
        <source>The Corvane proxy is currently disabled</source>
        <translation>The Corvane proxy is currently disabled</translation>
    </message>
    <message>
        <source>To optimize this connection, the Corvane proxy must be enabled.</source>
        <translation>To optimize this connection, the Corvane proxy must be enabled.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Enable and Apply Routes</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>Server Unavaliable</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>Choose another server to continue optmizing the %1</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>Choose a region or a server</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>What&apos;s the difference?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Find out more </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>No route to the test server</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Network priorities changed</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>I’ll do it later</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Yes, restart connections</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>Network priority set!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Your connections have been prioritized as selected. Multi Internet is active.</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Networks refreshed</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>All available networks for Multi Internet have been listed.</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Refresh networks</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>See if any new networks are available.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>Multi internet is not supported in “Legacy - NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Identifying connections</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Click to turn on Multi Internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>This will only take a few seconds... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Use simultaneous connections. Ideal for users with more than one provider.</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provider:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>Interface IPv4:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Supports only IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Public IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Public IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Supports only IPv4</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Attention:</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>To ensure connection stability, you need at least two active internet services selected.</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>You can also select only the specific network interfaces that you want to use.</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>Using a single internet service will not provide improved stability.</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>All selected network interfaces will consume data.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>This feature is blocked on your system</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane couldn&apos;t access the system resources needed to run it.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No usable network interface was found.</source>
        <translation>No usable network interface was found.</translation>
    </message>
    <message>
        <source>No usable network interface found</source>
        <translation>No usable network interface found</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network connections reaches the internet. Connect one and refresh the networks.</source>
        <translation>None of this computer&apos;s network connections reaches the internet. Connect one and refresh the networks.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Why is this feature unavailable?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>Something on your system is preventing Corvane from running it.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Possible causes:</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>What you can try:</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>If the error persists, please</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>contact our support</translation>
    </message>
    <message>
        <source>The packet driver is not set up: Corvane&apos;s data folder has no system/devices/nfcorvan entry</source>
        <translation>The packet driver is not set up: Corvane&apos;s data folder has no system/devices/nfcorvan entry</translation>
    </message>
    <message>
        <source>Corvane lacks the network administration capability (CAP_NET_ADMIN) it needs to set the driver up</source>
        <translation>Corvane lacks the network administration capability (CAP_NET_ADMIN) it needs to set the driver up</translation>
    </message>
    <message>
        <source>iptables or its NFQUEUE target is not available</source>
        <translation>iptables or its NFQUEUE target is not available</translation>
    </message>
    <message>
        <source>Create the entry system/devices/nfcorvan in Corvane&apos;s data folder</source>
        <translation>Create the entry system/devices/nfcorvan in Corvane&apos;s data folder</translation>
    </message>
    <message>
        <source>Run Corvane as root in a network namespace of its own, for example with ip netns exec</source>
        <translation>Run Corvane as root in a network namespace of its own, for example with ip netns exec</translation>
    </message>
    <message>
        <source>Start Corvane with --logging and read the NetFilter lines of client.log</source>
        <translation>Start Corvane with --logging and read the NetFilter lines of client.log</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Corvane ON</source>
        <translation>Corvane ON</translation>
    </message>
    <message>
        <source>Corvane OFF</source>
        <translation>Corvane OFF</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>We could not find &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Stay in</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>View all posts</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Check it out!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>There is a new message for you</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 new %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>messages</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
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
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>PC boost</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>System tweaks</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>RAM cleaner</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>System performance enhancements</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>High performance</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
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
        <translation>Region ping test failed</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Region ping test completed</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Searching ping for selected game regions</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>It could be a network issue or a temporary error.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>View region ping results.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>This will only take a few seconds...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>View results</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Retry ping test</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Check the game&apos;s ping</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>See the ping for multiple game servers based on the region you select.</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>View history</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Choose a game to ping</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Last result</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Best servers</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Worst servers</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Server region (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Server region (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Higher ping</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Lower ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Average ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Server unresponsive</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Server communication unavailable for this region</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>No ping checked yet</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Corvane. Data will appear here.</source>
        <translation>Verify the game’s latency without Corvane. Data will appear here.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>Rate your connection</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Great</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Help us understand your choice! Tell us your reasons. Your feedback is important!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Remove comment</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Add comment</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>More Details</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>My data</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Internet Provider</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>My affiliate link</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Link copied to clipboard</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Are you sure you want to log out? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Reset your password</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>The password you received is temporary. We ask that you reset it now.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Your password must include:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>At least 8 characters</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>At least a number</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>At least a symbol</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>At least a lowercase letter</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>At least an uppercase letter</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Confirm and Login</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>Looking for updates... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Verify proxy rule file</translation>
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
        <translation>In use</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Why is this feature unavailable?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>Something on your system is preventing Corvane from running it.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Possible causes:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Missing administrator privilegies</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Antivirus, firewall, or other security software blocking access</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>What you can try:</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Check your antivirus and firewall settings</translation>
    </message>
    <message>
        <source>Running in a container or user namespace, which never has the machine&apos;s CAP_SYS_NICE</source>
        <translation>Running in a container or user namespace, which never has the machine&apos;s CAP_SYS_NICE</translation>
    </message>
    <message>
        <source>Run Corvane as root, or give it CAP_SYS_NICE: freeing other programs&apos; memory needs it</source>
        <translation>Run Corvane as root, or give it CAP_SYS_NICE: freeing other programs&apos; memory needs it</translation>
    </message>
    <message>
        <source>Run Corvane outside a container or user namespace</source>
        <translation>Run Corvane outside a container or user namespace</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>This feature is blocked on your system</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane couldn&apos;t access the system resources needed to run it.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Allow list</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Don&apos;t clean these apps</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Add App</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>No exceptions added</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Keep your essential apps untouched</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>Allow list updated!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1 was removed.</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Memory cleaned successfully</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>%1 GB of RAM is now free.</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>RAM cleaner</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Needs cleaning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>%1 GB total</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>Memory could not be cleaned</translation>
    </message>
    <message>
        <source>No memory could be freed on this system.</source>
        <translation>No memory could be freed on this system.</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>%1 MB of RAM is now free.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Server Monitoring</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Follow the ping variation of your connection in real time.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP address </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>View logs</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>All metrics</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latency</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Packet loss</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | seconds</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Monitoring disabled</translation>
    </message>
    <message>
        <source>Measure your connection without Corvane. Data will appear.</source>
        <translation>Measure your connection without Corvane. Data will appear.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Add Server</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (Default)</translation>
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
        <translation>Insert Host or Server IP</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Host already under monitoring.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>World</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Africa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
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
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Automatic server selection</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>For reduced latency and improved stability without needing to know the game server location.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Manual server selection</translation>
    </message>
    <message>
        <source>You select the Corvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>You select the Corvane server closest to the game server to optimize your connection and potentially reduce latency.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Community server selection</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>For reduced latency and improved stability when connecting to a Community server.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Select a route for %1</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>When to use it?</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Choose the region you&apos;re going to play, and we will find our closest server.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Select one of our servers close to the server you&apos;re going to play.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Select one of those listed community servers that you want to connect.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>What&apos;s the difference?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Corvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Corvane server closest to the game server, otherwise the service may lose efficiency.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Find out more </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>community</source>
        <translation>community</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>Request a new game or program</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>Request Game</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>Monitor network activities to create a new game/program request</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>Official application name</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>Unofficial server</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>Unofficial Server Name</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>Network analyzer</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Connection diagnostic</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Last result</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Result from history</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Internet Provider</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>User location</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Web browsing</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Audio calls</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4k video streaming</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Video conferencing</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Low latency gaming</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Shows how your connection performs across various activities even during heavy network usage.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Metrics:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K video streaming</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>Under ideal conditions</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Under load conditions</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latency</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>No load</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Under load (Download)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Under load (Upload)</translation>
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
        <translation>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Latency increase &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Latency increase &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Latency increase &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Latency increase &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Latency increase &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Latency increase &gt;= 400 ms</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Data Used:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Average Ping:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Jitter:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>Average latency</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Packet</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Number of packets sent and received.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Packet loss</translation>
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
        <translation>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</translation>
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
        <translation>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</translation>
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
        <translation>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>MTR statistics</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>DNS server status</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Average response</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Unresponsive</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Slowest</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>DNS resolution test failed</source>
        <translation>DNS resolution test failed</translation>
    </message>
    <message>
        <source>Protocol latency test failed</source>
        <translation>Protocol latency test failed</translation>
    </message>
    <message>
        <source>Connection performance test failed</source>
        <translation>Connection performance test failed</translation>
    </message>
    <message>
        <source>Data routing test failed</source>
        <translation>Data routing test failed</translation>
    </message>
    <message>
        <source>Results may be partial</source>
        <translation>Results may be partial</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Corvane server</source>
        <translation>Corvane server</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Average Ping</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Lower Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Higher Ping</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Last Ping</translation>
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
        <translation>Requirement</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Share on social media.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>SHOW IT OFF!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Great stats?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Flex it!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Connection issues?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Let your friends know!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Unstable gameplay?</translation>
    </message>
    <message>
        <source>Optimize with Corvane!</source>
        <translation>Optimize with Corvane!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Export result</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Past scanner results</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routing</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Verifying DNS Resolution</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Checking DNS server response time...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Measuring average DNS resolution speed...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Assessing server location...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Checking Protocol Latency</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Measuring jitter to assess data transmission...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Checking average latency for each protocol...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Tracking packet transmission rates...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Measuring packet loss to detect connection...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Measuring Connection Performance</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Measuring bufferbloat ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Checking latency under no load, download, and upload...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Analyzing performance for browsing, calls, and gaming...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Measuring download speed for data transfer...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Verifying upload speed...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Analyzing Data Routing</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Measuring each route&apos;s latency...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Tracking packet loss at each hop...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Monitoring sent and received data...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Evaluating response times...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Identifying routes with high latency...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Scanner completed</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Check out your results now</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Fetching configuration...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Fetching servers list...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Selecting best server based on ping...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Starting bufferbloat test...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Starting download test...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Testing download speed...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Starting upload test...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Testing upload speed...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Scanner failed!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>View results</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>What do you want to analyze?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>Verify DNS Resolution</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Check if your current DNS server is working. It ensures fast, secure access to game servers.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS Resolution</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Measure Connection Performance</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Connection Speed</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Check Protocol Latency</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Connection Quality</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Analyze Data Routing</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Data Routing</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed!</source>
        <translation>Export failed!</translation>
    </message>
    <message>
        <source>The scanner result could not be saved as PNG.</source>
        <translation>The scanner result could not be saved as PNG.</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Export completed!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Scanner result saved as PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Connection diagnostic</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Scan your network to identify potential issues and analyze performance.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Export Result</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>View history</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Run scanner</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>No scanner run yet</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Corvane. Data will appear.</source>
        <translation>Run scanner to analyze your connection without Corvane. Data will appear.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>A file named &quot;%1&quot; already exists. Do you want to replace it?</translation>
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
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Something went wrong!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Unable to add this server. Please try again or contact support.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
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
        <translation>Average</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Packet Loss</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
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
        <translation>Spikes</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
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
        <translation>North America</translation>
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
        <source>South America</source>
        <translation>South America</translation>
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
        <source>CUSTOM REGIONS</source>
        <translation>CUSTOM REGIONS</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>REGIONS</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>SERVERS</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Search for a region</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Search for a server</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RESULTS</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>We could not find &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recommended)</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Update ping</translation>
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
        <translation>Programs</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Games</translation>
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
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Community servers</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Network Analyzer</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>PC Boost</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi internet</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>General Settings</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Help Center</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>Community servers</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Could not retrieve the speedtest configuration</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Invalid speedtest configuration</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>No test servers could be retrieved</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Test servers did not respond</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Could not resolve the test server address</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>No data transferred during the download test</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>The download pre-test failed</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>No data transferred during the upload test</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>The upload pre-test failed</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Corvane.&lt;/font&gt;</source>
        <translation>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Corvane.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Optimized</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Turn off Windows performance counters</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Disable Windows monitoring to free up CPU resources and improve game performance.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Maximum performance for games</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Prioritizes processing for the game, minimizing the impact of other programs.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Minimum priority for background processes</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Lowers the priority of background services and frees up more resources for the game.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Turn off Network power-saving</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Disables Network power-saving features to improve connection stability.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Turn off Game Bar background recordings</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Disables automatic recordings and captures to free up resources and improve FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Keep all cores active</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Keeps all CPU cores active to ensure maximum performance.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Turn off NTFS Last Access Time stamp</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Disables recent files logging to improve disk performance.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Turn off SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Disable SuperFetch to free up more RAM for the game.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Turn off Windows file indexing</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Disable Windows file indexing, freeing up the disk for other activities.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Ultimate performance mode</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Enable Ultimate performance power plan.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Restart your computer to apply the changes.</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>After restarting, you will be able to enable the in-game overlay.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>You will need to restart your computer</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Feature unavailable</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Not recommended if...</translation>
    </message>
    <message>
        <source>Network power-saving</source>
        <translation>Network power-saving</translation>
    </message>
    <message>
        <source>This turns off power-saving on the network adapters of Corvane&apos;s Windows settings model. This system&apos;s network connection is not interrupted.</source>
        <translation>This turns off power-saving on the network adapters of Corvane&apos;s Windows settings model. This system&apos;s network connection is not interrupted.</translation>
    </message>
    <message>
        <source>Yes, turn it off</source>
        <translation>Yes, turn it off</translation>
    </message>
    <message>
        <source>On Linux these tweaks change Corvane&apos;s Windows settings model, not this system; process priorities and memory figures are real.</source>
        <translation>On Linux these tweaks change Corvane&apos;s Windows settings model, not this system; process priorities and memory figures are real.</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detected</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Packets Sent</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Packets Received</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Network Reset</source>
        <translation>Network Reset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Yes, reset</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Speed limit applied</source>
        <translation>Speed limit applied</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Corvane</source>
        <translation>Limits speed for connections outside Corvane</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>Traffic Shapper is not supported in NDIS mode</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>Traffic shaper disabled</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Corvane.</source>
        <translation>Limit your speed connections outside Corvane.</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>Download limit (MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>Upload limit (MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>Limit only if my proxy is slow</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Reset Settings</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Are you sure you want to reset the settings?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Enable Traffic Shaper</source>
        <translation>Enable Traffic Shaper</translation>
    </message>
    <message>
        <source>Speed limits for external connections</source>
        <translation>Speed limits for external connections</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Reset Settings</translation>
    </message>
    <message>
        <source>Add Exceptions</source>
        <translation>Add Exceptions</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>corvane::AppUpdater</name>
    <message>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>Updating to </source>
        <translation>Updating to </translation>
    </message>
</context>
<context>
    <name>corvane::AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Apps registry error</translation>
    </message>
</context>
<context>
    <name>corvane::ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>corvane::ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>corvane::CorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Running: %1 (%2)</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Stopping Proxy</translation>
    </message>
    <message>
        <source>Closing Corvane</source>
        <translation>Closing Corvane</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Restart needed</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Please restart the system to use the NDIS driver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>No packet redirection methods available</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>Proxy error</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Starting Proxy</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>Network connections of proxied applications will be closed.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Changing Packet Redirection</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Proxy is inactive</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Corvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Seems that a Firewall is blocking Corvane driver. The packet redirection method will be changed in an attempt to solve the problem.</translation>
    </message>
    <message>
        <source>Firewall blocked Corvane.</source>
        <translation>Firewall blocked Corvane.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Corvane to exceptions. If error persist contact our support.</source>
        <translation>Please disable Firewall or add Corvane to exceptions. If error persist contact our support.</translation>
    </message>
    <message>
        <source>Corvane carries a game&apos;s traffic through a packet driver, and this Linux system has none. The demo started with scripts/run provides one in a private network namespace; the README&apos;s section &quot;What the Linux build does not do&quot; explains it.</source>
        <translation>Corvane carries a game&apos;s traffic through a packet driver, and this Linux system has none. The demo started with scripts/run provides one in a private network namespace; the README&apos;s section &quot;What the Linux build does not do&quot; explains it.</translation>
    </message>
</context>
<context>
    <name>corvane::Diagnostics</name>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server...</source>
        <translation>Connecting to the diagnostics server...</translation>
    </message>
    <message>
        <source>Diagnostics connection error</source>
        <translation>Diagnostics connection error</translation>
    </message>
    <message>
        <source>Diagnostics server error</source>
        <translation>Diagnostics server error</translation>
    </message>
</context>
<context>
    <name>corvane::FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation>Network error %1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>IPv6 route</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>IPv4 route</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>corvane::GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detected</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>Packets sent</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>Packets received</translation>
    </message>
</context>
<context>
    <name>corvane::GeneralSettingsController</name>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Beta - WFP driver is not available</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Legacy - NDIS driver is not available</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Cannot change packet redirection method</translation>
    </message>
</context>
<context>
    <name>corvane::LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>Loading apps</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Loading configuration</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Discord sign-in needs port %1 on this computer, which is in use</source>
        <translation>Discord sign-in needs port %1 on this computer, which is in use</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Corvane app</source>
        <translation>Authentication successful. You may close this page and go back to the Corvane app</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>Authentication server changed. Please re-enter email and password.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Logging in</translation>
    </message>
    <message>
        <source>The service&apos;s certificate is not trusted. If you gave Corvane a trust store (the --trust-store option), make sure it holds the certificate of the authority that issued the service&apos;s one.</source>
        <translation>The service&apos;s certificate is not trusted. If you gave Corvane a trust store (the --trust-store option), make sure it holds the certificate of the authority that issued the service&apos;s one.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was issued for another name than the address Corvane connected to. Check the service address (the --ws option) and your network.</source>
        <translation>The service&apos;s certificate was issued for another name than the address Corvane connected to. Check the service address (the --ws option) and your network.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate has expired. Check this computer&apos;s date and time; if they are right, the service has to renew its certificate.</source>
        <translation>The service&apos;s certificate has expired. Check this computer&apos;s date and time; if they are right, the service has to renew its certificate.</translation>
    </message>
</context>
<context>
    <name>corvane::MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>corvane::NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Routes:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Could not discover network by using %1 because your ISP limits number of request.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Change the method to %1 and try again?</translation>
    </message>
</context>
<context>
    <name>corvane::RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Established</translation>
    </message>
</context>
<context>
    <name>corvane::WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
</TS>

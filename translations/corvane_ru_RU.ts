<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutCorvane</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>Игр добавлено за последний месяц</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>Всего поддерживаемых игр</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Подключений за эту неделю</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Количество серверов</translation>
    </message>
    <message>
        <source>About Corvane</source>
        <translation>О Corvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Белый список обновлён!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%2 в белый список: %1.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Приложение добавлено</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Приложения добавлены</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Не трогать важные приложения</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Запущенный процесс</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Выберите из активных процессов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Добавить в белый список</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>Это не программа</translation>
    </message>
    <message>
        <source>%1 cannot be run, so it cannot go on the allow list.</source>
        <translation>Файл %1 нельзя запустить, поэтому его нельзя добавить в белый список.</translation>
    </message>
    <message>
        <source>Select a program or drag &amp; drop it here</source>
        <translation>Выберите программу или перетащите её сюда</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>Выберите программу</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Сначала локальные маршруты</translation>
    </message>
    <message>
        <source>Corvane will give preference to routes from your location</source>
        <translation>Corvane будет отдавать предпочтение маршрутам из вашего местоположения</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Предпочитать маршруты IPv6</translation>
    </message>
    <message>
        <source>Corvane will give preference to IPv6 routes</source>
        <translation>Corvane будет отдавать предпочтение маршрутам IPv6</translation>
    </message>
    <message>
        <source>Download from Corvane CDN</source>
        <translation>Загрузка с CDN Corvane</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Указать игровой сервер</translation>
    </message>
    <message>
        <source>Tressway® routes</source>
        <translation>Маршруты Tressway®</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Маршруты TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Маршруты UDP</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>Запад США</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>Сев. Калифорния / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>Восток США</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Сев. Вирджиния / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>Западная Европа</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Ирландия / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>Центральная Европа</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Франкфурт / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>Азия и Тихий океан (СВ)</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Токио / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Кейптаун / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Ближний Восток</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Бахрейн / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>Азия и Тихий океан (Ю)</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Мумбаи / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>Азия и Тихий океан (ЮВ)</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Сидней / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Выходи на арену!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs:&lt;/b&gt; where champions connect!</source>
        <translation>Покажи свой скилл в &lt;b&gt;1-м &lt;/b&gt; национальном &lt;b&gt;турнире&lt;/b&gt; &lt;br&gt; и &lt;b&gt;сражайся за денежные призы.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Corvane Champs:&lt;/b&gt; здесь встречаются чемпионы!</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Для вас</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Узнайте, как настроить игру.</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>В этой игре недоступен выбор сервера (%1).</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Сервер сообщества</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Макс. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Мин. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Размер окна изменён</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Протокол TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Протокол UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Протокол с установкой соединения: надёжная передача и множество возможностей.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Протокол без установки соединения для передачи в реальном времени: быстрее, но менее надёжен.</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>Официальный сайт</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Оптимизировать сервер</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Приключения</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Аркады</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>Королевская битва</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карточные</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Кооператив</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Файтинги</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Слэшеры</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Хорроры</translation>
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
        <translation>Гонки</translation>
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
        <translation>Песочницы</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>Шутеры</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Симуляторы</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Спорт</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Стратегии</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Выживание</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>ККИ</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Пошаговые</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Как это работает</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Исследуйте и играйте</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Corvane optimization, ensuring better network performance for private games.</source>
        <translation>Играйте на лучших серверах сообщества с бесплатной оптимизацией Corvane — сеть работает лучше и в приватных играх.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>А-Я</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Я-А</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>По вашему запросу или фильтрам ничего не найдено.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Посмотрите другие варианты. &lt;a href=&quot;#&quot;&gt;Все игры&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>К подключениям</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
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
        <translation>Подключение %1: подробности</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>Общее состояние</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Сервер Corvane</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Игровой сервер</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Протокол / порт</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Последний пинг</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>Передача данных</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>Отправлено байт</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>Получено байт</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>График пинга</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>Сведения о маршруте</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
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
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Сервер Corvane</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Игровой сервер</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Мульти-интернет включён</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы используем несколько подключений одновременно, чтобы оптимизировать ваши приложения и избежать обрывов во время сессий.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Сведения о подключении</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>Нет активных подключений</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Включите оптимизацию — здесь появятся данные.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Нужна помощь? &lt;a href=&quot;#&quot;&gt; Обучение &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsWaitingConnection</name>
    <message>
        <source>No active connections</source>
        <translation>Нет активных подключений</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Включите оптимизацию — здесь появятся данные.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Нужна помощь? &lt;a href=&quot;#&quot;&gt; Обучение &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Где проверить пинг?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>Выберите игру и серверы для анализа. Снимите отметки с ненужных или оставьте все, чтобы проверить все доступные серверы.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>Доступно регионов серверов: %1</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Сменить игру</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Регион сервера</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Расположение серверов</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Измерение пинга недоступно</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Возможно, проблема на сервере или временная ошибка. Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>CorvaneApp</name>
    <message>
        <source>You were signed in on another device</source>
        <translation>Выполнен вход на другом устройстве</translation>
    </message>
</context>
<context>
    <name>CorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>Corvane_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>Выберите клавишу</translation>
    </message>
</context>
<context>
    <name>Corvane_Page</name>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Протокол сервера</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>Перезапуск прокси</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Очистить исключения</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Вы уверены, что хотите удалить эти исключения? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Вы уверены, что хотите сбросить настройки?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматически (рекомендуется)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Классический - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Бета - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Выберите клавишу</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Функция недоступна</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Потребуется перезагрузить компьютер</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Знакомьтесь: анализатор сети</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Знакомство</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Реальное время</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Проверка пинга</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>Что это?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Шлюз: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Не удаётся найти шлюз: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Обнаружен скачок (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Обнаружена потеря пакетов</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Истекло время ожидания DNS-разрешения</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Не удалось найти хост %1: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Internet</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Анализатор сети</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Экспорт результата</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Как это работает</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Мониторинг в реальном времени</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Пинг в играх</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Мониторинг запущен</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Мониторинг остановлен</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Схема обновлена.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Не удалось обновить схему. Попробуйте ещё раз</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Схема игрового маршрута</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Обновить схему</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Мульти-интернет включён</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы используем несколько подключений одновременно, чтобы оптимизировать ваши приложения и избежать обрывов во время сессий.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Ожидаемый пинг (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Ожидаемый пинг</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Corvane Server</source>
        <translation>Сервер Corvane</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>Готовы прокачать свою игру?</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Corvane you have:</source>
        <translation>Вы здесь благодаря нашему официальному партнёрству с Discord. С Corvane у вас есть:</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>ИИ-оптимизация маршрутов</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>Всегда лучшие маршруты подключения: самые быстрые пути между вами и игровым сервером выбираются автоматически. Ниже пинг и выше стабильность.</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>Играйте на приватных серверах сообщества по оптимизированным маршрутам между вами и игровым сервером.</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>Повышение
FPS</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>Умные настройки: функция «Повышение FPS» меняет расширенные параметры системы и освобождает ресурсы для игры, чтобы ваш ПК выдал больше, чем вы ожидаете.</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Анализатор сети</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>Сканируйте сеть, чтобы найти проблемы и оценить её производительность, смотрите пинг до игровых серверов по регионам и следите за подключением к серверу в реальном времени: задержка, джиттер и потеря пакетов.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>У вас больше одного подключения к интернету? Мульти-интернет находит лучшую доступную сеть и избавляет от обрывов и скачков. Максимальная стабильность — и игра идёт без перебоев!</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Шейпер трафика</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>Шейпер трафика направляет сеть на оптимизированные приложения, ограничивая полосу для остальных задач. Важные приложения можно добавить в исключения, чтобы ограничения на них не действовали.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>Пройти обучение</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Не удаётся определить системные DNS-серверы</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Локальный DNS-сервер</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS-разрешение не работает, проверьте настройки DNS</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Ошибка при загрузке</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Добавить исключение</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Выберите приложения без ограничения скорости</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>Добавить App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Исключений нет</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Добавьте приложения, на которые не действуют ограничения скорости. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Загрузки без ограничений? &lt;a href=&quot;#&quot;&gt; Добавить приложение &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальное</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Очистить исключения</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Вы уверены, что хотите удалить все исключения?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;Пропустить&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;Продолжить позже&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Узнайте, как настроить игру.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Это симуляция настройки маршрута. После обучения следуйте инструкциям, чтобы настроить свою игру.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Пропустить обучение</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>Управляйте оптимизированными подключениями</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>Быстрый доступ к настройкам подключения каждой оптимизированной игры. Добавляйте и удаляйте приложения, включайте и отключайте оптимизацию.</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Выберите игру или приложение для оптимизации</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>Когда вы нажмёте «Добавить подключение», откроется наша библиотека. Воспользуйтесь поиском или фильтрами, чтобы быстро найти нужное приложение.</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>Выберите регион или сервер</translation>
    </message>
    <message>
        <source>This rule defines the Corvane routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>Это правило определяет маршруты Corvane между вами и игровым сервером. Выберите автоматический режим (рекомендуется) или ручной.</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>Выберите маршрут</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>В автоматическом режиме просто выберите регион — мы сами найдём лучший сервер. В ручном режиме сначала выберите регион, затем сервер. Чтобы было проще решить, для каждого сервера показан пинг.</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>Что такое расширенные настройки?</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>Эти параметры рекомендуются опытным пользователям: они позволяют настроить подключение — приоритет маршрутов по странам, поддержку IPv6 и протоколы. В остальных случаях настройки по умолчанию обеспечат оптимальную работу.</translation>
    </message>
    <message>
        <source>Update Corvane routes if needed</source>
        <translation>При необходимости обновите маршруты Corvane</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>Здесь можно заново обновить все маршруты. Повторятся тот же анализ и загрузка, что и после входа.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Всё готово к оптимизации</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>Выбрав приложение и маршрут, нажмите «Применить маршруты», чтобы оптимизировать подключение. Теперь просто запустите игру и наслаждайтесь!</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>Если нужно остановить оптимизацию</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>Подключение можно отключить в любой момент этой кнопкой или на карточке подключения на главной и в разделе «Подключения». После отключения подключение к игровым серверам вернётся к стандартным настройкам вашего провайдера.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Узнайте, как настроить маршрут</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Начать пошагово</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Вы ещё не закончили обучение</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;Продолжить обучение&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>All regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>Выберите регион или сервер</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Маршруты применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запускайте игру и наслаждайтесь стабильным подключением.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Настройки сброшены.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Маршруты отключены.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Сбросить настройки приложения</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Настройки маршрутов этого приложения будут сброшены: применённые маршруты и расширенные параметры будут удалены.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Продолжить? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Применить маршруты</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Сначала выберите регион или сервер.</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>Выберите другой сервер, чтобы играть комфортнее</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Не то, что ожидали? &lt;a href=&quot;#&quot;&gt; Центр помощи &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Игрового маршрута пока нет</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Выберите маршрут, чтобы играть комфортнее. Здесь появится схема.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Нужна помощь? &lt;a href=&quot;#&quot;&gt; Обучение &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Маршруты оптимизированы.</translation>
    </message>
</context>
<context>
    <name>GamePageHeader</name>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Для лучшей производительности выберите континент или регион, ближайший к игровому серверу.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Показывать данные о подключении и производительности оборудования</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Включите игровой оверлей, чтобы видеть пинг и загрузку оборудования в реальном времени прямо на экране во время игры. Следите за скоростью подключения и нагрузкой на систему, не выходя из игры.</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Отключает оптимизацию. Возможен разрыв соединения.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Перенаправлять вход</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Переоптимизировать</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Переоптимизировать все маршруты</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Заново оптимизировать все маршруты? Это может занять несколько секунд.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Да, переоптимизировать</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Запросить игру</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>Поиск игры, категории или темы</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Не нашли то, что искали? &lt;a href=&quot;#&quot;&gt; Запросить игру &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Отключить: %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>Результатов: %1</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Поиск игры</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Не удалось найти «%1». Возможно, для этой игры сейчас недоступно измерение пинга.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Измерение пинга недоступно</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Возможно, проблема на сервере или временная ошибка. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Все программы</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голосовой чат</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>Запускать вместе с Windows</translation>
    </message>
    <message>
        <source>Corvane will start automatically with Windows</source>
        <translation>Corvane будет автоматически запускаться вместе с Windows</translation>
    </message>
    <message>
        <source>Activate when starting Corvane</source>
        <translation>Включать при запуске Corvane</translation>
    </message>
    <message>
        <source>Corvane will be activated automatically when started</source>
        <translation>Corvane будет автоматически включаться при запуске</translation>
    </message>
    <message>
        <source>Minimize Corvane to tray on close</source>
        <translation>Сворачивать Corvane в трей при закрытии</translation>
    </message>
    <message>
        <source>When I click close, Corvane will be running in the background in the tray</source>
        <translation>При нажатии на кнопку закрытия Corvane продолжит работать в фоне, в трее</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Corvane</source>
        <translation>Показывать уведомление, когда приложение подключено через Corvane</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Corvane, is started, a notification will be displayed via Windows</source>
        <translation>При запуске приложения с активным маршрутом в Corvane будет показано уведомление Windows</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>Уменьшает время отклика клавиш клавиатуры с помощью настроек операционной системы.</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>Сочетание для остановки всех подключений</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>При нажатии сочетания клавиш активные игровые подключения на переднем плане будут немедленно прерваны</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>Настройки восстановлены!</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>Настройки использования восстановлены по умолчанию.</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>Настройки маршрутов восстановлены по умолчанию.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>Настройки использования</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Мониторинг оборудования</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>Отслеживает нагрузку на CPU, GPU и RAM в реальном времени. Если отключить, оверлей будет недоступен.</translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation>Настройки маршрутов</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>Точность оптимизации маршрутов</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>Протоколы для анализа маршрутов</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Сетевой протокол</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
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
        <translation>Версия IP</translation>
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
        <translation>Оптимизация в реальном времени</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>В реальном времени вычисляет лучшие маршруты для вашего подключения. Гарантирует, что используется лучший маршрут</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Умная оптимизация</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>Анализировать только маршруты, которые могут быть эффективны для вашего подключения</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>Высокий приоритет QoS</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Corvane will have better performance due to traffic control</source>
        <translation>При включённом QoS приложения, работающие через Corvane, получают более высокую производительность за счёт управления трафиком</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>Двойные маршруты</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>Пакеты отправляются на сервер назначения по двум маршрутам одновременно, что ускоряет доставку данных</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>Высокие порты UDP</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>Использовать высокие порты UDP — полезно при NAT или брандмауэре</translation>
    </message>
    <message>
        <source>Packets redirection method</source>
        <translation>Метод перенаправления пакетов</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматически (рекомендуется)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Классический - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Бета - WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Сетевые настройки Windows</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>Сбрасывает настройки Network Shell и IPConfig к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Сбросить сетевые настройки</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>использования</translation>
    </message>
    <message>
        <source>route</source>
        <translation>маршрутов</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>Восстановить настройки %1</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>Вы уверены, что хотите восстановить настройки %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>Да, восстановить</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Чтобы применить изменения, подключение к интернету будет ненадолго перезапущено. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>Настройки сброшены!</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing the window quits Corvane</source>
        <translation>На этом рабочем столе нет системного трея: закрытие окна завершает Corvane</translation>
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
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Центр помощи</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Нужна помощь? Обратитесь в поддержку по одному из каналов ниже.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Написать в поддержку</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Присоединиться к сообществу</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Центр помощи</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>Обучающие материалы, которые сделают вашу игру лучше.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Получите нужную помощь от нашей службы поддержки.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Заходите на наш сервер Discord: поддержка в реальном времени и помощь от игрового сообщества.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Прошлые результаты пинга</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Последний результат </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Сведения об оборудовании</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>К общим настройкам</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>Недавно добавленные игры</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>Не удалось переназначить горячую клавишу {%1, %2}, GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Ошибка горячей клавиши</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>Вы получили </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>редкий предмет!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>с вами в игре!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Откройте и узнайте</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Приоритет сетей задан!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Подключениям назначен выбранный приоритет. Мульти-интернет активен.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Не удалось задать приоритет сетей!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Проверьте настройки и повторите попытку.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Порядок приоритета сетей</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 интерфейса:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Только IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Публичный IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Публичный IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Только IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Задайте приоритет для каждой сети.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Данные последней сессии</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Оценить подключение</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Средний джиттер</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Подключений пока нет</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Здесь показаны данные вашей последней сессии — оцените её качество.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Готовы к оптимизации? &lt;a href=&quot;#&quot;&gt; Добавить подключение &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Проверка обновлений... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Анализ маршрутов</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>Новые сообщения</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Новое сообщение</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>У вас новое сообщение</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%2: %1</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Антарктида</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>ПЛАТФОРМА</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>ОПТИМИЗАЦИИ ИГР</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>НА БАЗЕ ИИ</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>Неверный email или пароль</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account</source>
        <translation>Войдите на %1, чтобы активировать аккаунт</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>Подтвердите свой email</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>Вы не можете участвовать в этом закрытом бета-тесте</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>Внутренняя ошибка: </translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>Неизвестная ошибка: </translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Email не может быть пустым</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Введите корректный email</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>Введите email</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Пароль не может быть пустым</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Оставаться в системе</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Вход через Discord требует подтверждения!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Corvane portal</source>
        <translation>Перейти на портал Corvane</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Продолжить с Discord</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Нет аккаунта?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Зарегистрироваться</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Время | События</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>Сервер удалён</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Your change could not be saved</source>
        <translation>Не удалось сохранить изменение</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>Идёт сброс, подождите</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>Сетевые настройки сброшены. Перезагрузите компьютер, чтобы завершить процесс.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>Сброс сетевых настроек</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Развернуть окно</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.

Continue?</source>
        <translation>Сетевые подключения приложения через прокси будут закрыты.

Продолжить?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>В этот аккаунт только что вошли с другого устройства</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>С одним аккаунтом можно войти только на одном устройстве одновременно.</translation>
    </message>
    <message>
        <source>If you share a subscription with other members, use your own account. If you have none, ask the subscription&apos;s owner to register one for you.</source>
        <translation>Если вы делите подписку с другими, используйте свой аккаунт. Если его нет, попросите владельца подписки зарегистрировать его для вас.</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>Подробнее здесь</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>ОК, закрыть</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Не удалось исследовать сеть ни одним из доступных методов</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Corvane may work improperly. Please contact the support.</source>
        <translation>Corvane может работать некорректно. Обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Правила подключения обновлены</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Мы обновили сетевые регионы для Азии и Океании.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>С появлением Океании существующие правила, возможно, нужно обновить. Сейчас у вас есть правила подключения с регионом Азия. Изменить их?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Сменить на Океанию</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Оставить Азию</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Настройки не сохранены. Точно уйти?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Да, уйти</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>ВАШ ИГРОВОЙ ОПЫТ</translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>ИГРОВОЙ</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> ОПЫТ</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>НА МАКСИМУМ</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Наша &lt;b&gt;технология оптимизации на базе ИИ&lt;/b&gt; обеспечивает стабильное подключение.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>ПОРА ВЫВЕСТИ ВАШЕ
ПОДКЛЮЧЕНИЕ НА</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>НОВЫЙ УРОВЕНЬ!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Более 2000 игр&lt;/b&gt; для игры &lt;br&gt;онлайн с &lt;b&gt;качественным&lt;/b&gt; и&lt;br&gt;&lt;b&gt;быстрым&lt;/b&gt; подключением.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>ПОЧЕМУ ВЫ ВЫБРАЛИ НАС, ЧТОБЫ ПРОКАЧАТЬ&lt;br&gt; СВОЙ &lt;b&gt;ИГРОВОЙ ОПЫТ?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>Низкий FPS, игра тормозит</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Не получается оптимизировать маршруты до серверов</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Система снижает производительность</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Высокий пинг, медленный отклик</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Сложно выбрать сервер с минимальной задержкой</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Нестабильное подключение или скачки</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Создать аккаунт</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>Посмотрю позже</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Понятно!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>Включить игровой оверлей</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>Сейчас включена функция «Отключить счётчики производительности Windows»</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>Чтобы включить игровой оверлей, отключите эту функцию в разделе «Повышение FPS».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>Перейти туда</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Маршруты применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запускайте игру и наслаждайтесь стабильным подключением.</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>Не удалось применить маршруты</translation>
    </message>
    <message>
        <source>Choose a region or server for the game and try again.</source>
        <translation>Выберите регион или сервер для игры и повторите попытку.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Применить маршруты</translation>
    </message>
    <message>
        <source>The Corvane proxy is currently disabled</source>
        <translation>Прокси Corvane сейчас отключён</translation>
    </message>
    <message>
        <source>To optimize this connection, the Corvane proxy must be enabled.</source>
        <translation>Чтобы оптимизировать это подключение, включите прокси Corvane.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Включить и применить маршруты</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>Выберите другой сервер, чтобы продолжить оптимизацию %1</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>Выберите регион или сервер</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Подробнее </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>Нет маршрута до тестового сервера</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Приоритеты сетей изменены</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Чтобы изменения вступили в силу, интернет ненадолго отключится.
Если не применять их сейчас, настройки вступят в силу при следующей перезагрузке ПК.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Сделаю позже</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Да, перезапустить подключения</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>Приоритет сетей задан!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Подключениям назначен выбранный приоритет. Мульти-интернет активен.</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Список сетей обновлён</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Показаны все сети, доступные для мульти-интернета.</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Используйте несколько подключений одновременно, чтобы оптимизировать приложения и избежать обрывов во время сессий.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Обновить сети</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Проверить, не появились ли новые сети.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>Мульти-интернет не поддерживается в режиме «Классический - NDIS»</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Определение подключений</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Нажмите, чтобы включить мульти-интернет</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Это займёт всего несколько секунд... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Используйте несколько подключений одновременно. Идеально, если у вас больше одного провайдера.</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>Чтобы использовать мульти-интернет, выберите «Бета - WFP» в пункте &lt;a href=&quot;settings&quot;&gt;Метод перенаправления пакетов&lt;/a&gt; (Общие настройки).</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 интерфейса:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Только IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Публичный IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Публичный IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Только IPv4</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Внимание:</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>Для стабильного подключения нужно выбрать как минимум два активных интернет-подключения.</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>Можно также выбрать только те сетевые интерфейсы, которые вы хотите использовать.</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>Одно интернет-подключение не даст прироста стабильности.</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>Все выбранные сетевые интерфейсы будут расходовать трафик.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Эта функция заблокирована в вашей системе</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane не удалось получить доступ к системным ресурсам, необходимым для её работы.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Хотите узнать, в чём может быть причина? &lt;a href=&apos;#&apos;&gt;Возможные решения&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No usable network interface was found.</source>
        <translation>Не найдено ни одного пригодного сетевого интерфейса.</translation>
    </message>
    <message>
        <source>No usable network interface found</source>
        <translation>Нет пригодного сетевого интерфейса</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network connections reaches the internet. Connect one and refresh the networks.</source>
        <translation>Ни одно из сетевых подключений этого компьютера не выходит в интернет. Подключите одно из них и обновите список сетей.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Почему эта функция недоступна?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>Что-то в вашей системе мешает Corvane её запустить.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Что можно попробовать:</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Если ошибка не исчезнет,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>обратитесь в поддержку</translation>
    </message>
    <message>
        <source>The packet driver is not set up: Corvane&apos;s data folder has no system/devices/nfcorvan entry</source>
        <translation>Драйвер пакетов не настроен: в папке данных Corvane нет записи system/devices/nfcorvan</translation>
    </message>
    <message>
        <source>Corvane lacks the network administration capability (CAP_NET_ADMIN) it needs to set the driver up</source>
        <translation>У Corvane нет привилегии администрирования сети (CAP_NET_ADMIN), нужной для настройки драйвера</translation>
    </message>
    <message>
        <source>iptables or its NFQUEUE target is not available</source>
        <translation>iptables или его цель NFQUEUE недоступны</translation>
    </message>
    <message>
        <source>Create the entry system/devices/nfcorvan in Corvane&apos;s data folder</source>
        <translation>Создайте запись system/devices/nfcorvan в папке данных Corvane</translation>
    </message>
    <message>
        <source>Run Corvane as root in a network namespace of its own, for example with ip netns exec</source>
        <translation>Запустите Corvane от root в отдельном сетевом пространстве имён, например через ip netns exec</translation>
    </message>
    <message>
        <source>Start Corvane with --logging and read the NetFilter lines of client.log</source>
        <translation>Запустите Corvane с --logging и посмотрите строки NetFilter в client.log</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Corvane ON</source>
        <translation>Corvane ВКЛ</translation>
    </message>
    <message>
        <source>Corvane OFF</source>
        <translation>Corvane ВЫКЛ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Не нашли то, что искали? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Запросить игру &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Будьте в курсе</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Все публикации</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Посмотреть!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>У вас новое сообщение</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>Новые сообщения</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Новое сообщение</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Готовы к оптимизации?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Добавьте игру или приложение и получите лучший маршрут подключения.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>Ускорение ПК</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>Настройки системы</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Очистка RAM</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Улучшение производительности системы</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Высокая производительность</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои настройки</translation>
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
        <translation>Не удалось проверить пинг регионов</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Проверка пинга регионов завершена</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Ищем пинг для выбранных регионов игры</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Возможно, проблема с сетью или временная ошибка.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Посмотрите результаты пинга по регионам.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Это займёт всего несколько секунд...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Смотреть результаты</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Повторить проверку пинга</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Проверьте пинг игры</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Смотрите пинг до нескольких игровых серверов в выбранном регионе.</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Выберите игру для проверки пинга</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Последний результат</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Лучшие серверы</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Худшие серверы</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Регион сервера (А-Я)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Регион сервера (Я-А)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Сервер не отвечает</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Связь с сервером в этом регионе недоступна</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Пинг ещё не проверялся</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Corvane. Data will appear here.</source>
        <translation>Проверьте задержку игры без Corvane. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Хотите проверить производительность? &lt;a href=&quot;#&quot;&gt;Выберите игру для проверки пинга&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>Оцените подключение</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Плохо</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Нормально</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Отлично</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Помогите нам понять ваш выбор! Расскажите о причинах. Ваш отзыв важен!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Удалить комментарий</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Добавить комментарий</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>Мои данные</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Моя партнёрская ссылка</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Ссылка скопирована в буфер обмена</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Вы уверены, что хотите выйти? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Смените пароль</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>Вы получили временный пароль. Пожалуйста, смените его сейчас.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Пароль должен содержать:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Не менее 8 символов</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Хотя бы одну цифру</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Хотя бы один символ</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Хотя бы одну строчную букву</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Хотя бы одну заглавную букву</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Упс, что-то пошло не так!&lt;/b&gt; Повторите попытку, а если проблема не исчезнет, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Подтвердить и войти</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>Проверка обновлений... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Проверка файла правил прокси</translation>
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
        <translation>Используется</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Почему эта функция недоступна?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Corvane from running it.</source>
        <translation>Что-то в вашей системе мешает Corvane её запустить.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Нет прав администратора</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Антивирус, брандмауэр или другая защитная программа блокирует доступ</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Что можно попробовать:</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Проверьте настройки антивируса и брандмауэра</translation>
    </message>
    <message>
        <source>Running in a container or user namespace, which never has the machine&apos;s CAP_SYS_NICE</source>
        <translation>Запуск в контейнере или пользовательском пространстве имён, где никогда нет CAP_SYS_NICE машины</translation>
    </message>
    <message>
        <source>Run Corvane as root, or give it CAP_SYS_NICE: freeing other programs&apos; memory needs it</source>
        <translation>Запустите Corvane от root или дайте ему CAP_SYS_NICE: без этого память других программ не освободить</translation>
    </message>
    <message>
        <source>Run Corvane outside a container or user namespace</source>
        <translation>Запустите Corvane вне контейнера или пользовательского пространства имён</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Эта функция заблокирована в вашей системе</translation>
    </message>
    <message>
        <source>Corvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Corvane не удалось получить доступ к системным ресурсам, необходимым для её работы.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Хотите узнать, в чём может быть причина? &lt;a href=&apos;#&apos;&gt;Возможные решения&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Белый список</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Не очищать эти приложения</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Исключений нет</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Не трогать важные приложения</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Не хотите очищать какое-то приложение? &lt;a href=&apos;#&apos;&gt;Добавить приложение&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальное</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>Белый список обновлён!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1 удалено.</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Память очищена</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>Освобождено %1 GB RAM.</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Очистка RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Ускорьте систему, очистив ненужную память.&lt;br&gt;Полезно после долгой работы или когда запущено много приложений.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Нужна очистка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>Всего %1 GB</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>Не удалось очистить память</translation>
    </message>
    <message>
        <source>No memory could be freed on this system.</source>
        <translation>В этой системе не удалось освободить память.</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>Освобождено %1 MB RAM.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Мониторинг серверов</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Следите за изменением пинга вашего подключения в реальном времени.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP-адрес </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Все метрики</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | секунды</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Мониторинг отключён</translation>
    </message>
    <message>
        <source>Measure your connection without Corvane. Data will appear.</source>
        <translation>Измерьте подключение без Corvane. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>Отслеживать пинг серверов? &lt;a href=&quot;#&quot;&gt; Включить&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Добавить сервер</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (по умолчанию)</translation>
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
        <translation>Введите хост или IP сервера</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Этот хост уже отслеживается.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Попробуйте другой хост или IP-адрес. &lt;a href=&quot;#&quot;&gt;Повторить&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>Весь мир</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Автоматический выбор сервера</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Corvane динамически выбирает самые эффективные маршруты для вашего подключения и оптимизирует его по региону игры — глобально или в пределах континента.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Ниже задержка и выше стабильность — без необходимости знать, где находится игровой сервер.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Ручной выбор сервера</translation>
    </message>
    <message>
        <source>You select the Corvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Вы сами выбираете сервер Corvane, ближайший к игровому серверу, чтобы оптимизировать подключение и, возможно, снизить задержку.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Ниже задержка и выше стабильность — или принудительный выбор региона через ближайший к нему сервер.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Выбор сервера сообщества</translation>
    </message>
    <message>
        <source>Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Corvane динамически выбирает самые эффективные маршруты для вашего подключения и оптимизирует его по региону сервера сообщества.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Ниже задержка и выше стабильность при подключении к серверу сообщества.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Выберите маршрут для %1</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Когда использовать?</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Выберите регион, в котором будете играть, и мы найдём ближайший к нему наш сервер.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Выберите один из наших серверов рядом с сервером, на котором будете играть.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Выберите из списка сервер сообщества, к которому хотите подключиться.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Corvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Внимание.&lt;/b&gt; Чтобы гарантировать стабильность и снизить задержку при ручном выборе, выбирайте сервер Corvane, ближайший к игровому серверу, иначе сервис может работать менее эффективно.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Подробнее </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>автоматический</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>ручной</translation>
    </message>
    <message>
        <source>community</source>
        <translation>серверы сообщества</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>Запросить новую игру или программу</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>Запросить игру</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>Отслеживайте сетевую активность, чтобы создать запрос на новую игру или программу</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>Официальное название приложения</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>Неофициальный сервер</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>Название неофициального сервера</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>Анализатор сети</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Диагностика подключения</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Последний результат</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Результат из истории</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Ваше местоположение</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Веб-сёрфинг</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Аудиозвонки</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Стриминг видео в 4K</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Видеоконференции</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Игры с низкой задержкой</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Показывает, как ваше подключение справляется с разными задачами, даже при высокой нагрузке на сеть.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Метрики:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Скачивание: &gt; 2 Mb/s | Отдача: &gt; 100 Kb/s | Задержка: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Скачивание: &gt; 100 Kb/s | Отдача: &gt; 100 Kb/s | Задержка (95-й процентиль): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Стриминг видео в 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Скачивание: &gt; 25 Mb/s | Задержка (95-й процентиль): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Скачивание: &gt; 10 Mb/s | Отдача: &gt; 5 Mb/s | Задержка (95-й процентиль): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Скачивание: &gt; 10 Mb/s | Отдача: &gt; 3 Mb/s | Задержка (95-й процентиль): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>В идеальных условиях</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Под нагрузкой</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Показывает, сколько времени нужно данным, чтобы пройти между вашим устройством и сервером. Чем ниже задержка, тем быстрее отклик подключения.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Без нагрузки</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Под нагрузкой (скачивание)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Под нагрузкой (отдача)</translation>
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
        <translation>Показывает, как подключение справляется с большим трафиком. Чем меньше растёт задержка, тем стабильнее подключение.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Рост задержки &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Рост задержки &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Рост задержки &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Рост задержки &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Рост задержки &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Рост задержки &gt;= 400 ms</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Использовано данных:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Средний пинг:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Джиттер:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>Скорость, с которой вы получаете данные из интернета, например при скачивании файлов или просмотре видео. Чем выше скорость, тем быстрее загружается онлайн-контент.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>Скорость, с которой вы отправляете данные в интернет, например при загрузке файлов или прямых трансляциях. Чем выше скорость отдачи, тем быстрее выгрузка.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>Средняя задержка</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Пакеты</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Количество отправленных и полученных пакетов.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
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
        <translation>UDP — протокол для быстрой передачи данных без проверки того, что каждый фрагмент дошёл без ошибок. Отлично подходит для задач, где важна скорость и допустимы небольшие потери: онлайн-игр и прямых трансляций.</translation>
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
        <translation>TCP гарантирует, что все данные дойдут целыми и в правильном порядке. Он надёжнее, но немного медленнее UDP, поэтому идеален для веб-сёрфинга или скачивания файлов.</translation>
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
        <translation>ICMP — протокол для проверки состояния сети, например когда вы «пингуете» подключение. Он не передаёт данные, как UDP и TCP, но помогает диагностировать проблемы сети.</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Статистика MTR</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Показывает этапы, через которые проходит ваше подключение до сервера. Помогает найти замедления или потери данных на пути.</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Маршрутизация</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>Задержка (она же пинг) — время, за которое данные проходят от вашего устройства до сервера и обратно. Чем ниже задержка, тем быстрее отклик.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Потери</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучшее</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Худшее</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последнее</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>Состояние DNS-сервера</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS преобразует адреса сайтов, которые вы открываете. Здесь видно, как быстро отвечает ваш DNS-сервер, — работает ли он правильно и с хорошей скоростью.</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Средний отклик</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Не отвечает</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>DNS resolution test failed</source>
        <translation>Тест DNS-разрешения не пройден</translation>
    </message>
    <message>
        <source>Protocol latency test failed</source>
        <translation>Тест задержки протоколов не пройден</translation>
    </message>
    <message>
        <source>Connection performance test failed</source>
        <translation>Тест производительности соединения не пройден</translation>
    </message>
    <message>
        <source>Data routing test failed</source>
        <translation>Тест маршрутизации данных не пройден</translation>
    </message>
    <message>
        <source>Results may be partial</source>
        <translation>Результаты могут быть неполными</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Corvane server</source>
        <translation>Сервер Corvane</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Последний пинг</translation>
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
        <translation>Обязательно</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Подробнее&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Поделитесь в соцсетях.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>ПОХВАСТАЙТЕСЬ!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Отличные показатели?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Покажите всем!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Проблемы с подключением?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Расскажите друзьям!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Игра нестабильна?</translation>
    </message>
    <message>
        <source>Optimize with Corvane!</source>
        <translation>Оптимизируйте с Corvane!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Экспорт результата</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Прошлые результаты сканера</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Маршрутизация</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Проверка DNS-разрешения</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Проверка времени отклика DNS-сервера...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Измерение средней скорости DNS-разрешения...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Определение расположения сервера...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Проверка задержки протоколов</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Измерение джиттера для оценки передачи данных...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Проверка средней задержки для каждого протокола...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Отслеживание скорости передачи пакетов...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Измерение потери пакетов для проверки подключения...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Измерение производительности подключения</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Измерение bufferbloat...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Проверка задержки без нагрузки, при скачивании и при отдаче...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Анализ производительности для сёрфинга, звонков и игр...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Измерение скорости скачивания...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Проверка скорости отдачи...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Анализ маршрутизации данных</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Измерение задержки каждого маршрута...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Отслеживание потери пакетов на каждом узле...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Мониторинг отправленных и полученных данных...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Оценка времени отклика...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Поиск маршрутов с высокой задержкой...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Сканирование завершено</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Посмотрите результаты прямо сейчас</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Получение конфигурации...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Получение списка серверов...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Выбор лучшего сервера по пингу...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Запуск теста bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Запуск теста скачивания...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Проверка скорости скачивания...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Запуск теста отдачи...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Проверка скорости отдачи...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Сбой сканирования!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Смотреть результаты</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>Что вы хотите проанализировать?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Выберите, какие аспекты вашего интернет-подключения анализировать. Снимите отметки с ненужных или оставьте все для полной диагностики сети.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>Проверить DNS-разрешение</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Проверьте, работает ли ваш текущий DNS-сервер. Он обеспечивает быстрый и безопасный доступ к игровым серверам.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS-разрешение</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Когда вы запускаете игру, устройство мгновенно преобразует доменные имена в IP-адреса и без заминок подключает вас к игровым серверам.

Быстрое DNS-разрешение позволяет оставаться в игре без задержек.

Это важно для плавной игры, где на счету каждая секунда.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Измерить производительность подключения</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Проверьте скорость подключения и оцените ключевые факторы, влияющие на его качество, чтобы игра шла быстро, плавно и без лагов.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Скорость подключения</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>Скорость подключения показывает, как быстро данные передаются от вашего устройства к игровым серверам.

Чем выше скорость, тем плавнее игра — ваши действия регистрируются в реальном времени.

Проверка пропускной способности показывает, как подключение справляется с большими объёмами данных в напряжённых матчах, чтобы вы оставались на шаг впереди.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Проверить задержку протоколов</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Оцените стабильность и производительность подключения по протоколам UDP, TCP и ICMP: задержку, джиттер и потерю пакетов.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Качество подключения</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>Качество подключения — это не только скорость, но и надёжность и постоянство.

Низкий пинг — быстрый отклик.

Проверка потери пакетов показывает, доходят ли ваши данные до сервера, и помогает избежать разрывов.

Измерения джиттера и bufferbloat помогают поддерживать подключение стабильным, а игру — плавной и ровной.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Анализировать маршрутизацию данных</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Найдите узкие места на пути ваших данных и отследите связь между узлами сети.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Маршрутизация данных</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>Маршрутизация данных показывает путь, который проходят ваши данные до игровых серверов и обратно, чтобы подключение оставалось плавным и без лагов.

Такие инструменты, как MTR, отслеживают этот путь и находят узкие места, которые могут вас замедлить.

Оптимизируя эти маршруты, мы сокращаем задержки, и игра идёт плавно и отзывчиво.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed!</source>
        <translation>Не удалось экспортировать!</translation>
    </message>
    <message>
        <source>The scanner result could not be saved as PNG.</source>
        <translation>Не удалось сохранить результат сканера в PNG.</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Экспорт завершён!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Результат сканера сохранён в PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Диагностика подключения</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Сканируйте сеть, чтобы найти возможные проблемы и оценить производительность.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Экспорт результата</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Запустить сканер</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Сканер ещё не запускался</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Corvane. Data will appear.</source>
        <translation>Запустите сканер, чтобы проанализировать подключение без Corvane. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Готовы начать? &lt;a href=&quot;#&quot;&gt;Запустить сканер&lt;/a&gt;</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Файл «%1» уже существует. Заменить его?</translation>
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
        <translation>Игра</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голосовой чат</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Проверяем ваш доступ</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Подождите или &lt;a href=&quot;%1&quot;&gt; продолжите без автовхода &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Не удалось добавить этот сервер. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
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
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Скачки</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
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
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>СВОИ РЕГИОНЫ</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>РЕГИОНЫ</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>СЕРВЕРЫ</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Поиск региона</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Поиск сервера</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>РЕЗУЛЬТАТЫ</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Не то, что ожидали? &lt;a href=&quot;#&quot;&gt; Центр помощи &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Рекомендуется)</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Обновить пинг</translation>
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
        <translation>Программы</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голосовой чат</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Анализатор сети</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Ускорение ПК</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Шейпер трафика</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Центр помощи</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>Серверы сообщества</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Не удалось получить конфигурацию теста скорости</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Неверная конфигурация теста скорости</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Не удалось получить тестовые серверы</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Тестовые серверы не ответили</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Не удалось определить адрес тестового сервера</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Во время теста скачивания данные не передавались</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Предварительный тест скачивания не пройден</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Во время теста отдачи данные не передавались</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Предварительный тест отдачи не пройден</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;#EBECED&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;#EBECED&apos;&gt;without Corvane.&lt;/font&gt;</source>
        <translation>Посмотрите, как &lt;font color=&apos;#EBECED&apos;&gt; ваше подключение &lt;/font&gt; работает &lt;font color=&apos;#EBECED&apos;&gt;без Corvane.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;#EBECED&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;#EBECED&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;#EBECED&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;#EBECED&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Идите дальше, чтобы &lt;font color=&apos;#EBECED&apos;&gt;узнать, &lt;/font&gt; какие проблемы &lt;font color=&apos;#EBECED&apos;&gt;мы поможем вам &lt;/font&gt; найти с помощью &lt;font color=&apos;#EBECED&apos;&gt;трёх мощных инструментов &lt;/font&gt; — &lt;font color=&apos;#EBECED&apos;&gt;бесплатно.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;#EBECED&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;#EBECED&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Не знаете, что &lt;font color=&apos;#EBECED&apos;&gt;тормозит&lt;/font&gt; ваш &lt;font color=&apos;#EBECED&apos;&gt;интернет?&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;#EBECED&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;#EBECED&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Теряетесь в &lt;font color=&apos;#EBECED&apos;&gt;технических деталях, &lt;/font&gt;пытаясь &lt;font color=&apos;#EBECED&apos;&gt;разобраться в подключении&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;#EBECED&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;#EBECED&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Справляется ли ваш &lt;font color=&apos;#EBECED&apos;&gt;интернет-&lt;/font&gt;тариф &lt;font color=&apos;#EBECED&apos;&gt;с вашими&#xa0;играми&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;#EBECED&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;#EBECED&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Не знаете, &lt;font color=&apos;#EBECED&apos;&gt;что влияет &lt;/font&gt; на подключение &lt;font color=&apos;#EBECED&apos;&gt; в разных&#xa0;задачах&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;#EBECED&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;#EBECED&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Надоело &lt;font color=&apos;#EBECED&apos;&gt;заходить на серверы, &lt;/font&gt; чтобы потом &lt;font color=&apos;#EBECED&apos;&gt;обнаружить высокий пинг&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;#EBECED&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;#EBECED&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Перебираете &lt;font color=&apos;#EBECED&apos;&gt;множество серверов &lt;/font&gt; в поисках &lt;font color=&apos;#EBECED&apos;&gt;лучшего пинга&lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Оптимизирован</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступен</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Отключить счётчики производительности Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Отключите мониторинг Windows, чтобы освободить ресурсы CPU и повысить производительность в играх.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Если вам нравится видеть подробную статистику производительности системы во время игры или вы часто настраиваете производительность ПК, возможно, стоит оставить мониторинг включённым.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Максимальная производительность в играх</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Отдаёт приоритет обработке игры и снижает влияние других программ.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Если у вас и так мощная машина, которая тянет всё на ультрах, разницы можно и не заметить. Но кто сказал, что вы хотите экономить энергию?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Минимальный приоритет фоновых процессов</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Снижает приоритет фоновых служб и освобождает больше ресурсов для игры.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Если вы часто запускаете тяжёлые программы вместе с игрой (например, запись или стриминг), минимальный приоритет может снизить их производительность.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Отключить энергосбережение сети</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Отключает функции энергосбережения сети для более стабильного подключения.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Если вы просто сидите в интернете или смотрите стримы, немного сэкономить энергию — неплохая идея. Но если ваша цель — победа, режим энергосбережения может помешать.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Отключить фоновую запись Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Отключает автоматическую запись и захват, чтобы освободить ресурсы и повысить FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Если вам нравится автоматически сохранять лучшие моменты и вы не хотите упустить ни одного эпичного клипа, возможно, стоит оставить эту функцию включённой.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Все ядра активны</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Держит все ядра CPU активными для максимальной производительности.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Если ваша цель — экономия энергии и вы играете во что-то не слишком требовательное, все ядра могут быть не нужны постоянно.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Отключить метку последнего доступа NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Отключает запись времени доступа к файлам для ускорения работы диска.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Если вы работаете на ПК с большим количеством файлов и вам нужна история доступа для упорядочивания или резервного копирования, лучше оставить эту функцию включённой.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Отключить SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Отключите SuperFetch, чтобы освободить больше RAM для игры.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Если вы часто быстро переключаетесь между программами и играми, после отключения этой функции они могут дольше загружаться, когда не используются.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Отключить индексирование файлов Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Отключите индексирование файлов Windows, чтобы освободить диск для других задач.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Если вы часто пользуетесь быстрым поиском файлов на ПК и он нужен вам для работы, возможно, стоит оставить индексирование включённым.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Режим максимальной производительности</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Включить схему электропитания «Максимальная производительность».</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Если вы используете ноутбук без зарядки или хотите снизить энергопотребление, эта функция может значительно увеличить расход энергии и сократить время работы от батареи.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Перезагрузите компьютер, чтобы применить изменения.</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>После перезагрузки вы сможете включить игровой оверлей.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Потребуется перезагрузить компьютер</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Функция недоступна</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Не рекомендуется, если...</translation>
    </message>
    <message>
        <source>Network power-saving</source>
        <translation>Энергосбережение сети</translation>
    </message>
    <message>
        <source>This turns off power-saving on the network adapters of Corvane&apos;s Windows settings model. This system&apos;s network connection is not interrupted.</source>
        <translation>Это отключит энергосбережение сетевых адаптеров в модели параметров Windows в Corvane. Сетевое подключение этой системы не прервётся.</translation>
    </message>
    <message>
        <source>Yes, turn it off</source>
        <translation>Да, отключить</translation>
    </message>
    <message>
        <source>On Linux these tweaks change Corvane&apos;s Windows settings model, not this system; process priorities and memory figures are real.</source>
        <translation>В Linux эти настройки меняют модель параметров Windows в Corvane, а не эту систему; приоритеты процессов и показатели памяти — настоящие.</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Обнаружен</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Отправлено пакетов</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Получено пакетов</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Network Reset</source>
        <translation>Сброс сети</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Speed limit applied</source>
        <translation>Ограничение скорости применено</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Шейпер трафика</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Corvane</source>
        <translation>Ограничивает скорость подключений вне Corvane</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>Шейпер трафика не поддерживается в режиме NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>Чтобы использовать шейпер трафика, переключитесь на режим WFP в разделе &lt;a href=&quot;#&quot;&gt; Общие настройки &lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>Шейпер трафика отключён</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Corvane.</source>
        <translation>Ограничьте скорость подключений вне Corvane.</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>Это не повлияет на оптимизацию маршрутов. &lt;a href=&quot;#&quot;&gt; Включить &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>Лимит скачивания (MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>Лимит отдачи (MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>Ограничивать, только если прокси медленный</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Вы уверены, что хотите сбросить настройки?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Enable Traffic Shaper</source>
        <translation>Включить шейпер трафика</translation>
    </message>
    <message>
        <source>Speed limits for external connections</source>
        <translation>Ограничения скорости для внешних подключений</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Add Exceptions</source>
        <translation>Добавить исключения</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Мы не рекомендуем использовать только один маршрут, если у вас нет ограничений по полосе. &lt;b&gt; Качество игры может пострадать &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>corvane::AppUpdater</name>
    <message>
        <source>Update failed</source>
        <translation>Не удалось обновить</translation>
    </message>
    <message>
        <source>Updating to </source>
        <translation>Обновление до версии </translation>
    </message>
</context>
<context>
    <name>corvane::AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Ошибка реестра приложений</translation>
    </message>
</context>
<context>
    <name>corvane::ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>corvane::ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>corvane::CorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Запущено: %1 (%2)</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Остановка прокси</translation>
    </message>
    <message>
        <source>Closing Corvane</source>
        <translation>Закрытие Corvane</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Требуется перезагрузка</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Перезагрузите систему, чтобы использовать драйвер NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Нет доступных методов перенаправления пакетов</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>Ошибка прокси</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Запуск прокси</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>Сетевые подключения приложений через прокси будут закрыты.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Смена метода перенаправления пакетов</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>на %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Прокси неактивен</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Corvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Похоже, брандмауэр блокирует драйвер Corvane. Метод перенаправления пакетов будет изменён, чтобы попытаться решить проблему.</translation>
    </message>
    <message>
        <source>Firewall blocked Corvane.</source>
        <translation>Брандмауэр заблокировал Corvane.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Corvane to exceptions. If error persist contact our support.</source>
        <translation>Отключите брандмауэр или добавьте Corvane в исключения. Если ошибка не исчезнет, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Corvane carries a game&apos;s traffic through a packet driver, and this Linux system has none. The demo started with scripts/run provides one in a private network namespace; the README&apos;s section &quot;What the Linux build does not do&quot; explains it.</source>
        <translation>Corvane пропускает трафик игры через драйвер пакетов, а в этой системе Linux его нет. Демо, запущенное через scripts/run, предоставляет его в отдельном сетевом пространстве имён; подробнее — в разделе README &quot;What the Linux build does not do&quot;.</translation>
    </message>
</context>
<context>
    <name>corvane::Diagnostics</name>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server...</source>
        <translation>Подключение к серверу диагностики...</translation>
    </message>
    <message>
        <source>Diagnostics connection error</source>
        <translation>Ошибка подключения диагностики</translation>
    </message>
    <message>
        <source>Diagnostics server error</source>
        <translation>Ошибка сервера диагностики</translation>
    </message>
</context>
<context>
    <name>corvane::FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation>Ошибка сети %1: %2</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Маршрут IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Маршрут IPv4</translation>
    </message>
</context>
<context>
    <name>corvane::GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>corvane::GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Обнаружен</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>Отправлено пакетов</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>Получено пакетов</translation>
    </message>
</context>
<context>
    <name>corvane::GeneralSettingsController</name>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Драйвер «Бета - WFP» недоступен</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Драйвер «Классический - NDIS» недоступен</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Не удалось сменить метод перенаправления пакетов</translation>
    </message>
</context>
<context>
    <name>corvane::LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>Загрузка приложений</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Загрузка конфигурации</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Discord sign-in needs port %1 on this computer, which is in use</source>
        <translation>Для входа через Discord нужен порт %1 на этом компьютере, но он занят</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Corvane app</source>
        <translation>Вход выполнен. Можете закрыть эту страницу и вернуться в приложение Corvane</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>Сервер аутентификации изменился. Введите email и пароль ещё раз.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>The service&apos;s certificate is not trusted. If you gave Corvane a trust store (the --trust-store option), make sure it holds the certificate of the authority that issued the service&apos;s one.</source>
        <translation>Сертификат сервиса не является доверенным. Если вы указали Corvane хранилище доверенных сертификатов (параметр --trust-store), убедитесь, что в нём есть сертификат центра, выпустившего сертификат сервиса.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was issued for another name than the address Corvane connected to. Check the service address (the --ws option) and your network.</source>
        <translation>Сертификат сервиса выпущен для другого имени, а не для адреса, к которому подключился Corvane. Проверьте адрес сервиса (параметр --ws) и вашу сеть.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate has expired. Check this computer&apos;s date and time; if they are right, the service has to renew its certificate.</source>
        <translation>Срок действия сертификата сервиса истёк. Проверьте дату и время на этом компьютере; если они верны, сервис должен обновить свой сертификат.</translation>
    </message>
</context>
<context>
    <name>corvane::MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>corvane::NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Маршруты:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Не удалось исследовать сеть методом %1: ваш провайдер ограничивает количество запросов.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Сменить метод на %1 и попробовать снова?</translation>
    </message>
</context>
<context>
    <name>corvane::RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>Потеряно</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Установлено</translation>
    </message>
</context>
<context>
    <name>corvane::WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
</TS>

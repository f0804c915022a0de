<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppLogic</name>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
</context>
<context>
    <name>EditTarget</name>
    <message>
        <source>The tablet changed: the edit was not applied</source>
        <translation>Планшет сменился: изменение не применено</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orlix Pen Tablet</source>
        <translation>Графический планшет Orlix</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Сопоставление</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Драйвер планшета</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Инструмент «Рука»</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Перо/Ластик</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Щелчок правой кнопкой</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Браузер: назад</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Браузер: вперёд</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Браузер: обновить</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Браузер: домашняя страница</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Громкость -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Сменить монитор</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Пользовательский инструмент</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Сменить действие диска</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Щелчок левой кнопкой</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Щелчок средней кнопкой</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Двойной щелчок левой кнопкой</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + колесо вверх</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + колесо вниз</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не задано</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>The tablet settings could not be saved.</source>
        <translation>Не удалось сохранить настройки планшета.</translation>
    </message>
    <message>
        <source>The general settings could not be saved.</source>
        <translation>Не удалось сохранить общие настройки.</translation>
    </message>
    <message>
        <source>The application settings could not be saved.</source>
        <translation>Не удалось сохранить настройки приложений.</translation>
    </message>
    <message>
        <source>%1 could not be read and was kept as %2.</source>
        <translation>Не удалось прочитать %1; файл сохранён как %2.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранение настроек</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>%1 would be larger than %2, the largest settings file that can be read.</source>
        <translation>%1 превысил бы %2 — наибольший размер файла настроек, который можно прочитать.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>Файлы настроек</translation>
    </message>
    <message>
        <source>%1 could not be read, and %2 copies of it are kept already in %3: move them elsewhere to save it again.</source>
        <translation>Не удалось прочитать %1, и %2 его копий уже сохранены в %3: переместите их в другое место, чтобы снова сохранить.</translation>
    </message>
</context>
<context>
    <name>ZActionSelectDlg</name>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>Text Mode</source>
        <translation>Текстовый режим</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Application Path</source>
        <translation>Путь к приложению</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>Do not perform any action</source>
        <translation>Не выполнять никаких действий</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>Enter a shortcut key (e.g., Ctrl+Z):</source>
        <translation>Введите сочетание клавиш (например, Ctrl+Z):</translation>
    </message>
    <message>
        <source>Only English characters or symbols are accepted.</source>
        <translation>Допускаются только английские буквы и символы.</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Щелчок левой кнопкой</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Щелчок средней кнопкой</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Щелчок правой кнопкой</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Двойной щелчок левой кнопкой</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + колесо вверх</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + колесо вниз</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Сменить монитор</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Перо/Ластик</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Пользовательский инструмент</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Сменить действие диска</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Браузер: назад</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Браузер: вперёд</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Браузер: обновить</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Браузер: домашняя страница</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Громкость -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <source>This text would make a settings file larger than %1, the largest that can be read.</source>
        <translation>С этим текстом файл настроек превысил бы %1 — наибольший размер, который можно прочитать.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ZAppSelectDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>Выбранные приложения</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Запущенные приложения</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
</context>
<context>
    <name>ZDDCControlDlg</name>
    <message>
        <source>Display color temperature</source>
        <translation>Цветовая температура экрана</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>5000K</source>
        <translation>5000K</translation>
    </message>
    <message>
        <source>6500K</source>
        <translation>6500K</translation>
    </message>
    <message>
        <source>7500K</source>
        <translation>7500K</translation>
    </message>
    <message>
        <source>9300K</source>
        <translation>9300K</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Польз.</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>Усиление RGB</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>Видеоадаптер или порт не поддерживается</translation>
    </message>
    <message>
        <source>The monitor did not store the settings.</source>
        <translation>Монитор не сохранил настройки.</translation>
    </message>
    <message>
        <source>The monitor did not take back its previous settings.</source>
        <translation>Монитор не вернул прежние настройки.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ZDiagnoseDlg</name>
    <message>
        <source>Diagnose</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ZDialActionDlg</name>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
</context>
<context>
    <name>ZHelpPanel</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help List</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Получить новую версию</translation>
    </message>
    <message>
        <source>No pressure sensitivity on the tablet?</source>
        <translation>Планшет не чувствует нажим?</translation>
    </message>
    <message>
        <source>Go to Help Page</source>
        <translation>Перейти на страницу справки</translation>
    </message>
    <message>
        <source>Other questions?</source>
        <translation>Другие вопросы?</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Go to the Current Device&apos;s Instruction Manual Page</source>
        <translation>Перейти к руководству текущего устройства</translation>
    </message>
    <message>
        <source>More Content</source>
        <translation>Больше материалов</translation>
    </message>
    <message>
        <source>Go to the New Content Page</source>
        <translation>Перейти на страницу новых материалов</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Помощь</translation>
    </message>
</context>
<context>
    <name>ZHotkeyOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Сочетания клавиш для приложения</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Use the tablet keys </source>
        <translation>Использовать клавиши планшета</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Use the tablet dial</source>
        <translation>Использовать колесо планшета</translation>
    </message>
    <message>
        <source>Dial Sensitivity</source>
        <translation>Чувствительность колеса</translation>
    </message>
    <message>
        <source>Adjust Sensitivity of the Dial on the Tablet</source>
        <translation>Настроить чувствительность колеса планшета</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Сенсор</translation>
    </message>
    <message>
        <source>Use the tablet touch</source>
        <translation>Использовать сенсорные зоны планшета</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Сочетания клавиш для приложения</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Все приложения</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Изменить параметры...</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Click the keys area to set hotkey</source>
        <translation>Щёлкните по области клавиш, чтобы назначить действие</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>Обзор клавиш</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Настройки сохранены</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPreviewDlg</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Сенсор</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>Обзор клавиш</translation>
    </message>
</context>
<context>
    <name>ZLanguageItem</name>
    <message>
        <source>Use this language</source>
        <translation>Использовать этот язык</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>Драйвер может работать неправильно: настройте разрешения драйвера.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Универсальный доступ</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запись экрана</translation>
    </message>
</context>
<context>
    <name>ZMappingOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Screen Identify</source>
        <translation>Определение экранов</translation>
    </message>
    <message>
        <source>Detect and identify screens</source>
        <translation>Найти и пронумеровать экраны</translation>
    </message>
    <message>
        <source>Adjust screen color</source>
        <translation>Настроить цвета экрана</translation>
    </message>
    <message>
        <source>The target screen is not supported</source>
        <translation>Целевой экран не поддерживается</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Цветовая температура</translation>
    </message>
</context>
<context>
    <name>ZMappingPanel</name>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>Full Tablet</source>
        <translation>Весь планшет</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Настройки сохранены</translation>
    </message>
    <message>
        <source>Calibration cancelled</source>
        <translation>Калибровка отменена</translation>
    </message>
</context>
<context>
    <name>ZMenuItem</name>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>ZNotDetectedDlg</name>
    <message>
        <source>ORLIX Pen Tablet</source>
        <translation>Графический планшет ORLIX</translation>
    </message>
    <message>
        <source>No available device detected, please check if the device USB cable is connected.</source>
        <translation>Доступное устройство не обнаружено. Проверьте, подключён ли USB-кабель устройства.</translation>
    </message>
</context>
<context>
    <name>ZPenOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Сочетания клавиш для приложения</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Кривая нажима</translation>
    </message>
    <message>
        <source>Use the pressure curve panel</source>
        <translation>Использовать панель кривой нажима</translation>
    </message>
    <message>
        <source>FPS Game Support</source>
        <translation>Поддержка игр FPS</translation>
    </message>
    <message>
        <source>Only available in mouse mode on Windows</source>
        <translation>Доступно только в режиме мыши в Windows</translation>
    </message>
</context>
<context>
    <name>ZPenPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Сочетания клавиш для приложения</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Нажим</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Все приложения</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Изменить параметры...</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Кривая нажима</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Мягко</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Жёстко</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Режим мыши</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Windows Ink</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Скорость перемещения</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>[ Lower Button ]</source>
        <translation>[ Нижняя кнопка ]</translation>
    </message>
    <message>
        <source>[ Upper Button ]</source>
        <translation>[ Верхняя кнопка ]</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Настройки сохранены</translation>
    </message>
    <message>
        <source>Disable pen pressure</source>
        <translation>Отключить силу нажима</translation>
    </message>
    <message>
        <source>Disable pen click</source>
        <translation>Отключить нажатие пером</translation>
    </message>
</context>
<context>
    <name>ZRichButton</name>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Custom description content</source>
        <translation>Пользовательское описание</translation>
    </message>
</context>
<context>
    <name>ZRichItem</name>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ZRichList</name>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>ZScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Adjust your pen grip and use the pen tip (not the cursor arrow) to click on the mark points</source>
        <translation>Возьмите перо как обычно и нажимайте на метки кончиком пера (а не стрелкой курсора)</translation>
    </message>
    <message>
        <source>Calibration cancelled: taps too far from the marks</source>
        <translation>Калибровка отменена: касания слишком далеко от меток</translation>
    </message>
</context>
<context>
    <name>ZScreenDetectDlg</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>ZSettingsPanel</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Pen Feature</source>
        <translation>Функции пера</translation>
    </message>
    <message>
        <source>Tablet Feature</source>
        <translation>Функции планшета</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Pen tilt data</source>
        <translation>Данные наклона пера</translation>
    </message>
    <message>
        <source>When enabled, output pen tilt Angle data</source>
        <translation>Если включено, передаются данные угла наклона пера</translation>
    </message>
    <message>
        <source>Tablet auto rotation</source>
        <translation>Автоповорот планшета</translation>
    </message>
    <message>
        <source>Tablet follows the OS screen orientation</source>
        <translation>Планшет следует ориентации экрана системы</translation>
    </message>
    <message>
        <source>Hotkey description</source>
        <translation>Описание горячих клавиш</translation>
    </message>
    <message>
        <source>Switch of hotkey description</source>
        <translation>Показ описания горячих клавиш</translation>
    </message>
    <message>
        <source>Hotkey synchronized response</source>
        <translation>Синхронный отклик горячих клавиш</translation>
    </message>
    <message>
        <source>Syncs with user key actions</source>
        <translation>Синхронно с действиями пользователя на клавише</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Экспорт настроек</translation>
    </message>
    <message>
        <source>Backup current settings</source>
        <translation>Сохранить текущие настройки</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Импорт настроек</translation>
    </message>
    <message>
        <source>Restore current settings</source>
        <translation>Восстановить настройки</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Reset to default settings</source>
        <translation>Вернуть настройки по умолчанию</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Check the current data status of the tablet</source>
        <translation>Проверить текущее состояние данных планшета</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Экспорт настроек завершён</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>Настройки не экспортированы, сначала сохраните их</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Экспорт настроек прерван</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Импорт настроек завершён</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Импорт настроек прерван</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Все настройки будут сброшены к значениям по умолчанию. Продолжить?</translation>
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
        <source>Settings import abort, the settings are now partly imported</source>
        <translation>Импорт настроек прерван, настройки импортированы лишь частично</translation>
    </message>
    <message>
        <source>The last settings import did not finish; your previous settings were kept</source>
        <translation>Последний импорт настроек не был завершён; ваши прежние настройки сохранены</translation>
    </message>
    <message>
        <source>These settings files were left out:</source>
        <translation>Эти файлы настроек не экспортированы:</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>повреждён</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>larger than 1 MiB</source>
        <translation>больше 1 МиБ</translation>
    </message>
    <message>
        <source>unusable file name</source>
        <translation>недопустимое имя файла</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays</source>
        <translation>%1 был сохранён после этого импорта и остаётся без изменений</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays; the file from before the import is kept as %2</source>
        <translation>%1 был сохранён после этого импорта и остаётся без изменений; файл, существовавший до импорта, сохранён как %2</translation>
    </message>
    <message>
        <source>The last settings import did not finish; the settings files below may have been saved since, so they were kept as they are</source>
        <translation>Последний импорт настроек не был завершён; указанные ниже файлы настроек могли быть сохранены после него, поэтому они оставлены как есть</translation>
    </message>
    <message>
        <source>%1 was removed after that import and stays removed; the file from before the import is kept as %2</source>
        <translation>%1 был удалён после этого импорта и остаётся удалённым; файл, существовавший до импорта, сохранён как %2</translation>
    </message>
    <message>
        <source>%1 was kept; the import had added it</source>
        <translation>%1 оставлен как есть; его добавил импорт</translation>
    </message>
    <message>
        <source>%1 was kept; the file from before the import is kept as %2</source>
        <translation>%1 оставлен как есть; файл, существовавший до импорта, сохранён как %2</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was before the import: %2</source>
        <translation>Не удалось вернуть %1 в состояние до импорта: %2</translation>
    </message>
    <message>
        <source>The settings were not imported: the earlier import that %1 records could not be undone. Close the programs that use the settings files, then import again</source>
        <translation>Настройки не импортированы: предыдущий импорт, записанный в %1, не удалось отменить. Закройте программы, которые используют файлы настроек, и повторите импорт</translation>
    </message>
    <message>
        <source>%1 is from before an earlier import and is in the way: move it elsewhere, then import again</source>
        <translation>%1 остался от предыдущего импорта и мешает: переместите его в другое место и повторите импорт</translation>
    </message>
</context>
<context>
    <name>ZUnitEdit</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Run in silent mode.</source>
        <translation>Запустить в тихом режиме.</translation>
    </message>
</context>
</TS>

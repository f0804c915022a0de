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
        <translation>Контрастность</translation>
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
        <translation>Пользовательский</translation>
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
        <translation>По умолчанию</translation>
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
        <source>Display adapter/slot not supported</source>
        <translation>Видеоадаптер или порт не поддерживается</translation>
    </message>
</context>
<context>
    <name>ZHotkeyOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Дополнительные параметры</translation>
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
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>Драйвер может работать неправильно: настройте разрешения драйвера.</translation>
    </message>
</context>
<context>
    <name>ZMappingOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Дополнительные параметры</translation>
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
        <translation>Дополнительные параметры</translation>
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
        <translation>По умолчанию</translation>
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
        <translation>Дополнительно</translation>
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
    <name>ZScreenDetectDlg</name>
    <message>
        <source>1</source>
        <translation>1</translation>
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

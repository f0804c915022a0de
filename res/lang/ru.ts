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
        <translation>Резервное копирование и восстановление</translation>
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

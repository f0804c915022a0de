<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AppLogic</name>
    <message>
        <source>Pen</source>
        <translation>筆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
</context>
<context>
    <name>EditTarget</name>
    <message>
        <source>The tablet changed: the edit was not applied</source>
        <translation>繪圖板已更換，本次修改未套用</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orlix Pen Tablet</source>
        <translation>Orlix 繪圖板</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>筆</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>對應</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>顯示視窗</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>繪圖板驅動程式</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Execute</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>取消復原</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>筆刷</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>手形工具</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>筆</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>筆/橡皮擦</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵按一下</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>瀏覽器上一頁</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>瀏覽器下一頁</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>瀏覽器重新整理</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>瀏覽器首頁</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>音量 -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>音量 +</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>切換顯示器</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>自訂工具</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>切換轉盤功能</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左鍵按一下</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中鍵按一下</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>左鍵按兩下</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + 滾輪向上</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + 滾輪向下</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>The tablet settings could not be saved.</source>
        <translation>無法儲存繪圖板設定。</translation>
    </message>
    <message>
        <source>The general settings could not be saved.</source>
        <translation>無法儲存一般設定。</translation>
    </message>
    <message>
        <source>The application settings could not be saved.</source>
        <translation>無法儲存應用程式設定。</translation>
    </message>
    <message>
        <source>%1 could not be read and was kept as %2.</source>
        <translation>無法讀取 %1，已保留為 %2。</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>%1 would be larger than %2, the largest settings file that can be read.</source>
        <translation>%1 將超過 %2，即可讀取的設定檔的最大大小。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>%1 could not be read, and %2 copies of it are kept already in %3: move them elsewhere to save it again.</source>
        <translation>無法讀取 %1，且 %3 中已保留 %2 個副本：請將它們移到別處後再儲存。</translation>
    </message>
</context>
<context>
    <name>ZActionSelectDlg</name>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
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
        <translation>文字模式</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Application Path</source>
        <translation>應用程式路徑</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Do not perform any action</source>
        <translation>不執行任何動作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Enter a shortcut key (e.g., Ctrl+Z):</source>
        <translation>請輸入快速鍵（例如 Ctrl+Z）：</translation>
    </message>
    <message>
        <source>Only English characters or symbols are accepted.</source>
        <translation>僅接受英文字元或符號。</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左鍵按一下</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中鍵按一下</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵按一下</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>左鍵按兩下</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + 滾輪向上</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + 滾輪向下</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>切換顯示器</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>筆/橡皮擦</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>自訂工具</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>切換轉盤功能</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>瀏覽器上一頁</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>瀏覽器下一頁</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>瀏覽器重新整理</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>瀏覽器首頁</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>音量 -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>音量 +</translation>
    </message>
    <message>
        <source>This text would make a settings file larger than %1, the largest that can be read.</source>
        <translation>此文字會使設定檔超過 %1，即可讀取的最大大小。</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>ZAppSelectDlg</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>指定應用程式</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>執行中的應用程式</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
</context>
<context>
    <name>ZDDCControlDlg</name>
    <message>
        <source>Display color temperature</source>
        <translation>顯示器色溫</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色溫</translation>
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
        <translation>使用者</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>RGB 增益</translation>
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
        <translation>預設</translation>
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
        <source>Display adapter/slot not supported</source>
        <translation>不支援此顯示卡/連接埠</translation>
    </message>
    <message>
        <source>The monitor did not store the settings.</source>
        <translation>顯示器未儲存設定。</translation>
    </message>
    <message>
        <source>The monitor did not take back its previous settings.</source>
        <translation>顯示器未恢復先前的設定。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ZDiagnoseDlg</name>
    <message>
        <source>Diagnose</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ZDialActionDlg</name>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
</context>
<context>
    <name>ZHelpPanel</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Help List</source>
        <translation>說明清單</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>取得新版本</translation>
    </message>
    <message>
        <source>No pressure sensitivity on the tablet?</source>
        <translation>繪圖板沒有壓感？</translation>
    </message>
    <message>
        <source>Go to Help Page</source>
        <translation>前往說明頁面</translation>
    </message>
    <message>
        <source>Other questions?</source>
        <translation>其他問題？</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>使用手冊</translation>
    </message>
    <message>
        <source>Go to the Current Device&apos;s Instruction Manual Page</source>
        <translation>前往目前裝置的說明書頁面</translation>
    </message>
    <message>
        <source>More Content</source>
        <translation>更多內容</translation>
    </message>
    <message>
        <source>Go to the New Content Page</source>
        <translation>前往新內容頁面</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>取得說明</translation>
    </message>
</context>
<context>
    <name>ZHotkeyOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>快速鍵指定應用程式</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Use the tablet keys </source>
        <translation>使用繪圖板按鍵</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>Use the tablet dial</source>
        <translation>使用繪圖板滾輪</translation>
    </message>
    <message>
        <source>Dial Sensitivity</source>
        <translation>滾輪靈敏度</translation>
    </message>
    <message>
        <source>Adjust Sensitivity of the Dial on the Tablet</source>
        <translation>調整繪圖板滾輪的靈敏度</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>觸控</translation>
    </message>
    <message>
        <source>Use the tablet touch</source>
        <translation>使用繪圖板觸控</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>快速鍵指定應用程式</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>所有應用程式</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>編輯選項...</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Click the keys area to set hotkey</source>
        <translation>點選按鍵區域設定快速鍵</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>快速鍵預覽</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>設定已儲存</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPreviewDlg</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>觸控</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>快速鍵預覽</translation>
    </message>
</context>
<context>
    <name>ZLanguageItem</name>
    <message>
        <source>Use this language</source>
        <translation>使用此語言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙語</translation>
    </message>
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>驅動程式可能無法正常運作，請正確設定驅動程式的權限。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>輔助使用</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>螢幕錄製</translation>
    </message>
</context>
<context>
    <name>ZMappingOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Screen Identify</source>
        <translation>螢幕識別</translation>
    </message>
    <message>
        <source>Detect and identify screens</source>
        <translation>偵測並識別螢幕</translation>
    </message>
    <message>
        <source>Adjust screen color</source>
        <translation>調整螢幕色彩</translation>
    </message>
    <message>
        <source>The target screen is not supported</source>
        <translation>不支援目標螢幕</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色溫</translation>
    </message>
</context>
<context>
    <name>ZMappingPanel</name>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Full Tablet</source>
        <translation>全部繪圖板</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>等比例</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>設定已儲存</translation>
    </message>
    <message>
        <source>Calibration cancelled</source>
        <translation>校準已取消</translation>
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
        <translation>ORLIX 繪圖板</translation>
    </message>
    <message>
        <source>No available device detected, please check if the device USB cable is connected.</source>
        <translation>未偵測到可用裝置，請檢查裝置的 USB 線是否已連接。</translation>
    </message>
</context>
<context>
    <name>ZPenOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>快速鍵指定應用程式</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>壓感曲線</translation>
    </message>
    <message>
        <source>Use the pressure curve panel</source>
        <translation>使用壓感曲線面板</translation>
    </message>
    <message>
        <source>FPS Game Support</source>
        <translation>FPS 遊戲支援</translation>
    </message>
    <message>
        <source>Only available in mouse mode on Windows</source>
        <translation>僅在 Windows 的滑鼠模式下可用</translation>
    </message>
</context>
<context>
    <name>ZPenPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>快速鍵指定應用程式</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>所有應用程式</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>編輯選項...</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>壓感曲線</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>軟</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>硬</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>滑鼠模式</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Windows Ink</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>移動速度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>[ Lower Button ]</source>
        <translation>[ 下按鍵 ]</translation>
    </message>
    <message>
        <source>[ Upper Button ]</source>
        <translation>[ 上按鍵 ]</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>設定已儲存</translation>
    </message>
    <message>
        <source>Disable pen pressure</source>
        <translation>停用筆壓</translation>
    </message>
    <message>
        <source>Disable pen click</source>
        <translation>停用筆點擊</translation>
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
        <translation>自訂描述內容</translation>
    </message>
</context>
<context>
    <name>ZRichItem</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>ZRichList</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
</context>
<context>
    <name>ZScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Adjust your pen grip and use the pen tip (not the cursor arrow) to click on the mark points</source>
        <translation>請調整握筆姿勢，用筆尖（而非游標箭頭）點選標記點</translation>
    </message>
    <message>
        <source>Calibration cancelled: taps too far from the marks</source>
        <translation>校準已取消：點擊位置離標記太遠</translation>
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
        <translation>語言</translation>
    </message>
    <message>
        <source>Pen Feature</source>
        <translation>筆功能</translation>
    </message>
    <message>
        <source>Tablet Feature</source>
        <translation>繪圖板功能</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>備份與還原</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>維護</translation>
    </message>
    <message>
        <source>Pen tilt data</source>
        <translation>筆傾斜資料</translation>
    </message>
    <message>
        <source>When enabled, output pen tilt Angle data</source>
        <translation>啟用後，輸出筆的傾斜角度資料</translation>
    </message>
    <message>
        <source>Tablet auto rotation</source>
        <translation>繪圖板自動旋轉</translation>
    </message>
    <message>
        <source>Tablet follows the OS screen orientation</source>
        <translation>繪圖板跟隨系統螢幕方向</translation>
    </message>
    <message>
        <source>Hotkey description</source>
        <translation>快速鍵提示</translation>
    </message>
    <message>
        <source>Switch of hotkey description</source>
        <translation>快速鍵提示開關</translation>
    </message>
    <message>
        <source>Hotkey synchronized response</source>
        <translation>快速鍵同步回應</translation>
    </message>
    <message>
        <source>Syncs with user key actions</source>
        <translation>與使用者按鍵動作同步</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>Backup current settings</source>
        <translation>備份目前設定</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>匯入設定</translation>
    </message>
    <message>
        <source>Restore current settings</source>
        <translation>還原設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset to default settings</source>
        <translation>還原為預設設定</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Check the current data status of the tablet</source>
        <translation>檢查繪圖板目前的資料狀態</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>設定匯出完成</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>沒有匯出任何設定，請先儲存設定</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>設定匯出中止</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>設定匯入完成</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>設定匯入中止</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>這將把所有設定還原為預設值，確定嗎？</translation>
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
        <source>Settings import abort, the settings are now partly imported</source>
        <translation>設定匯入中止，設定現已部分匯入</translation>
    </message>
    <message>
        <source>The last settings import did not finish; your previous settings were kept</source>
        <translation>上次設定匯入未完成；已保留您先前的設定</translation>
    </message>
    <message>
        <source>These settings files were left out:</source>
        <translation>以下設定檔未匯出：</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>已損毀</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>larger than 1 MiB</source>
        <translation>大於 1 MiB</translation>
    </message>
    <message>
        <source>unusable file name</source>
        <translation>檔名無法使用</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 個</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays</source>
        <translation>%1 在該次匯入之後已儲存，將保持不變</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays; the file from before the import is kept as %2</source>
        <translation>%1 在該次匯入之後已儲存，將保持不變；匯入前的檔案已保留為 %2</translation>
    </message>
    <message>
        <source>The last settings import did not finish; the settings files below may have been saved since, so they were kept as they are</source>
        <translation>上次設定匯入未完成；以下設定檔可能在之後已儲存，因此保持原樣</translation>
    </message>
    <message>
        <source>%1 was removed after that import and stays removed; the file from before the import is kept as %2</source>
        <translation>%1 在該次匯入之後已刪除，將保持刪除狀態；匯入前的檔案已保留為 %2</translation>
    </message>
    <message>
        <source>%1 was kept; the import had added it</source>
        <translation>%1 已保留；它是該次匯入新增的</translation>
    </message>
    <message>
        <source>%1 was kept; the file from before the import is kept as %2</source>
        <translation>%1 已保留；匯入前的檔案已保留為 %2</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was before the import: %2</source>
        <translation>無法將 %1 還原為匯入前的狀態：%2</translation>
    </message>
    <message>
        <source>The settings were not imported: the earlier import that %1 records could not be undone. Close the programs that use the settings files, then import again</source>
        <translation>設定未匯入：無法復原 %1 所記錄的上次匯入。請關閉正在使用設定檔的程式，然後重新匯入</translation>
    </message>
    <message>
        <source>%1 is from before an earlier import and is in the way: move it elsewhere, then import again</source>
        <translation>%1 是先前某次匯入之前的檔案，妨礙了匯入：請將其移到別處，然後重新匯入</translation>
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
        <translation>以靜默模式執行。</translation>
    </message>
</context>
</TS>

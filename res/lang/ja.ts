<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppLogic</name>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orlix Pen Tablet</source>
        <translation>Orlix ペンタブレット</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>マッピング</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>タブレットドライバー</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Execute</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>手のひらツール</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>ホイール上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>ホイール下</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>ペン/消しゴム</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>ブラウザー: 戻る</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>ブラウザー: 進む</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>ブラウザー: 更新</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>ブラウザー: ホーム</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>ミュート</translation>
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
        <translation>不明</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>モニター切り替え</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>カスタムツール</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>ダイヤル機能の切り替え</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>左ダブルクリック</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + ホイール上</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + ホイール下</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>ZAppSelectDlg</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
</context>
<context>
    <name>ZDiagnoseDlg</name>
    <message>
        <source>Diagnose</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>ショートカットを適用するアプリケーション</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>すべてのアプリケーション</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>オプションの編集...</translation>
    </message>
</context>
<context>
    <name>ZLanguageItem</name>
    <message>
        <source>Use this language</source>
        <translation>この言語を使用</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>ドライバーが正しく動作しない可能性があります。ドライバーの権限を正しく設定してください。</translation>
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
        <translation>ORLIX ペンタブレット</translation>
    </message>
    <message>
        <source>No available device detected, please check if the device USB cable is connected.</source>
        <translation>使用可能なデバイスが検出されません。デバイスの USB ケーブルが接続されているか確認してください。</translation>
    </message>
</context>
<context>
    <name>ZPenPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>ショートカットを適用するアプリケーション</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>筆圧</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>すべてのアプリケーション</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>オプションの編集...</translation>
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
        <translation>カスタム説明</translation>
    </message>
</context>
<context>
    <name>ZRichItem</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>ZRichList</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>ZSettingsPanel</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Pen Feature</source>
        <translation>ペン機能</translation>
    </message>
    <message>
        <source>Tablet Feature</source>
        <translation>タブレット機能</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>バックアップと復元</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Pen tilt data</source>
        <translation>ペンの傾きデータ</translation>
    </message>
    <message>
        <source>When enabled, output pen tilt Angle data</source>
        <translation>有効にすると、ペンの傾き角度データを出力します</translation>
    </message>
    <message>
        <source>Tablet auto rotation</source>
        <translation>タブレットの自動回転</translation>
    </message>
    <message>
        <source>Tablet follows the OS screen orientation</source>
        <translation>タブレットは OS の画面の向きに従います</translation>
    </message>
    <message>
        <source>Hotkey description</source>
        <translation>ホットキーの説明</translation>
    </message>
    <message>
        <source>Switch of hotkey description</source>
        <translation>ホットキーの説明の表示を切り替えます</translation>
    </message>
    <message>
        <source>Hotkey synchronized response</source>
        <translation>ホットキーの同期応答</translation>
    </message>
    <message>
        <source>Syncs with user key actions</source>
        <translation>ユーザーのキー操作に同期します</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>Backup current settings</source>
        <translation>現在の設定をバックアップします</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>Restore current settings</source>
        <translation>設定を復元します</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset to default settings</source>
        <translation>既定の設定に戻します</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Check the current data status of the tablet</source>
        <translation>タブレットの現在のデータ状態を確認します</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>設定のエクスポートが完了しました</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>エクスポートされた設定はありません。先に設定を保存してください</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>設定のエクスポートを中止しました</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>設定のインポートが完了しました</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>設定のインポートを中止しました</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>すべての設定が既定値に戻ります。よろしいですか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>サイレントモードで起動します。</translation>
    </message>
</context>
</TS>

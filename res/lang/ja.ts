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
    <name>EditTarget</name>
    <message>
        <source>The tablet changed: the edit was not applied</source>
        <translation>タブレットが変わったため、変更は適用されませんでした</translation>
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
    <name>SaveReport</name>
    <message>
        <source>The tablet settings could not be saved.</source>
        <translation>タブレットの設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>The general settings could not be saved.</source>
        <translation>全般設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>The application settings could not be saved.</source>
        <translation>アプリケーションの設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be read and was kept as %2.</source>
        <translation>%1 を読み込めなかったため、%2 として保管しました。</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>設定の保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 would be larger than %2, the largest settings file that can be read.</source>
        <translation>%1 は、読み込める設定ファイルの上限 %2 を超えてしまいます。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>設定ファイル</translation>
    </message>
    <message>
        <source>%1 could not be read, and %2 copies of it are kept already in %3: move them elsewhere to save it again.</source>
        <translation>%1 を読み込めず、そのコピーがすでに %3 に %2 個保存されています。再び保存するには、コピーを別の場所へ移動してください。</translation>
    </message>
</context>
<context>
    <name>ZActionSelectDlg</name>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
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
        <translation>テキストモード</translation>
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
        <source>Application Path</source>
        <translation>アプリケーションのパス</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Do not perform any action</source>
        <translation>何も実行しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enter a shortcut key (e.g., Ctrl+Z):</source>
        <translation>ショートカットキーを入力してください (例: Ctrl+Z):</translation>
    </message>
    <message>
        <source>Only English characters or symbols are accepted.</source>
        <translation>英字と記号のみ入力できます。</translation>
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
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>左ダブルクリック</translation>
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
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + ホイール上</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + ホイール下</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>モニター切り替え</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>ペン/消しゴム</translation>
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
        <source>This text would make a settings file larger than %1, the largest that can be read.</source>
        <translation>このテキストでは、設定ファイルが読み込める上限の %1 を超えてしまいます。</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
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
    <message>
        <source>Specify applications</source>
        <translation>指定したアプリケーション</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>実行中のアプリケーション</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
</context>
<context>
    <name>ZDDCControlDlg</name>
    <message>
        <source>Display color temperature</source>
        <translation>ディスプレイの色温度</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温度</translation>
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
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>RGB ゲイン</translation>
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
        <translation>既定値</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>ディスプレイ アダプター/ポートは対応していません</translation>
    </message>
    <message>
        <source>The monitor did not store the settings.</source>
        <translation>モニターが設定を保存しませんでした。</translation>
    </message>
    <message>
        <source>The monitor did not take back its previous settings.</source>
        <translation>モニターが以前の設定に戻りませんでした。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>ZHelpPanel</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help List</source>
        <translation>ヘルプ一覧</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>新しいバージョンを入手</translation>
    </message>
    <message>
        <source>No pressure sensitivity on the tablet?</source>
        <translation>タブレットで筆圧が効かない場合</translation>
    </message>
    <message>
        <source>Go to Help Page</source>
        <translation>ヘルプページへ</translation>
    </message>
    <message>
        <source>Other questions?</source>
        <translation>その他のご質問</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>ユーザーマニュアル</translation>
    </message>
    <message>
        <source>Go to the Current Device&apos;s Instruction Manual Page</source>
        <translation>現在のデバイスの取扱説明書ページへ</translation>
    </message>
    <message>
        <source>More Content</source>
        <translation>その他のコンテンツ</translation>
    </message>
    <message>
        <source>Go to the New Content Page</source>
        <translation>新着コンテンツページへ</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>ZHotkeyOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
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
    <message>
        <source>Hotkey specifies the application</source>
        <translation>ショートカットを適用するアプリケーション</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Use the tablet keys </source>
        <translation>タブレットのキーを使う</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>ダイヤル</translation>
    </message>
    <message>
        <source>Use the tablet dial</source>
        <translation>タブレットのダイヤルを使う</translation>
    </message>
    <message>
        <source>Dial Sensitivity</source>
        <translation>ダイヤルの感度</translation>
    </message>
    <message>
        <source>Adjust Sensitivity of the Dial on the Tablet</source>
        <translation>タブレットのダイヤルの感度を調整する</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>タッチ</translation>
    </message>
    <message>
        <source>Use the tablet touch</source>
        <translation>タブレットのタッチを使う</translation>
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
    <message>
        <source>Hot Key</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Click the keys area to set hotkey</source>
        <translation>キーの領域をクリックしてショートカットを設定します</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>キー一覧</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>設定を保存しました</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPreviewDlg</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>ダイヤル</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>タッチ</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>キー一覧</translation>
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
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
</context>
<context>
    <name>ZMappingOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Screen Identify</source>
        <translation>画面の識別</translation>
    </message>
    <message>
        <source>Detect and identify screens</source>
        <translation>画面を検出して識別する</translation>
    </message>
    <message>
        <source>Adjust screen color</source>
        <translation>画面の色を調整する</translation>
    </message>
    <message>
        <source>The target screen is not supported</source>
        <translation>対象の画面は対応していません</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温度</translation>
    </message>
</context>
<context>
    <name>ZMappingPanel</name>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>画面全体</translation>
    </message>
    <message>
        <source>Full Tablet</source>
        <translation>タブレット全体</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>設定を保存しました</translation>
    </message>
    <message>
        <source>Calibration cancelled</source>
        <translation>キャリブレーションを中止しました</translation>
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
    <name>ZPenOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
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
    <message>
        <source>Hotkey specifies the application</source>
        <translation>ショートカットを適用するアプリケーション</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>筆圧カーブ</translation>
    </message>
    <message>
        <source>Use the pressure curve panel</source>
        <translation>筆圧カーブのパネルを使う</translation>
    </message>
    <message>
        <source>FPS Game Support</source>
        <translation>FPS ゲーム対応</translation>
    </message>
    <message>
        <source>Only available in mouse mode on Windows</source>
        <translation>Windows のマウスモードでのみ使用できます</translation>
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
    <message>
        <source>Pressure Curve</source>
        <translation>筆圧カーブ</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>ソフト</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>ハード</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>マウスモード</translation>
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
        <translation>遅い</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>[ Lower Button ]</source>
        <translation>[ 下ボタン ]</translation>
    </message>
    <message>
        <source>[ Upper Button ]</source>
        <translation>[ 上ボタン ]</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>設定を保存しました</translation>
    </message>
    <message>
        <source>Disable pen pressure</source>
        <translation>筆圧を無効にする</translation>
    </message>
    <message>
        <source>Disable pen click</source>
        <translation>ペンのクリックを無効にする</translation>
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
    <name>ZScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Adjust your pen grip and use the pen tip (not the cursor arrow) to click on the mark points</source>
        <translation>ペンの持ち方を整え、カーソルの矢印ではなくペン先でマークをクリックしてください</translation>
    </message>
    <message>
        <source>Calibration cancelled: taps too far from the marks</source>
        <translation>キャリブレーションを中止しました：タップがマークから離れすぎています</translation>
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
    <message>
        <source>Settings import abort, the settings are now partly imported</source>
        <translation>設定のインポートを中止しました。設定は一部だけインポートされています</translation>
    </message>
    <message>
        <source>The last settings import did not finish; your previous settings were kept</source>
        <translation>前回の設定のインポートは完了しませんでした。以前の設定はそのまま保持されています</translation>
    </message>
    <message>
        <source>These settings files were left out:</source>
        <translation>次の設定ファイルはエクスポートされませんでした：</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>破損しています</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>larger than 1 MiB</source>
        <translation>1 MiB を超えています</translation>
    </message>
    <message>
        <source>unusable file name</source>
        <translation>使用できないファイル名です</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays</source>
        <translation>%1 はそのインポートの後に保存されたため、そのまま残されています</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays; the file from before the import is kept as %2</source>
        <translation>%1 はそのインポートの後に保存されたため、そのまま残されています。インポート前のファイルは %2 として保存されています</translation>
    </message>
    <message>
        <source>The last settings import did not finish; the settings files below may have been saved since, so they were kept as they are</source>
        <translation>前回の設定のインポートは完了しませんでした。以下の設定ファイルはその後に保存された可能性があるため、そのまま残されています</translation>
    </message>
    <message>
        <source>%1 was removed after that import and stays removed; the file from before the import is kept as %2</source>
        <translation>%1 はそのインポートの後に削除されたため、削除されたままです。インポート前のファイルは %2 として保存されています</translation>
    </message>
    <message>
        <source>%1 was kept; the import had added it</source>
        <translation>%1 はそのまま残されています。このファイルはインポートで追加されたものです</translation>
    </message>
    <message>
        <source>%1 was kept; the file from before the import is kept as %2</source>
        <translation>%1 はそのまま残されています。インポート前のファイルは %2 として保存されています</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was before the import: %2</source>
        <translation>%1 をインポート前の状態に戻せませんでした: %2</translation>
    </message>
    <message>
        <source>The settings were not imported: the earlier import that %1 records could not be undone. Close the programs that use the settings files, then import again</source>
        <translation>設定はインポートされませんでした。%1 に記録された前回のインポートを元に戻せませんでした。設定ファイルを使用しているプログラムを閉じてから、もう一度インポートしてください</translation>
    </message>
    <message>
        <source>%1 is from before an earlier import and is in the way: move it elsewhere, then import again</source>
        <translation>%1 は以前のインポート前のファイルで、インポートの妨げになっています。別の場所に移動してから、もう一度インポートしてください</translation>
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

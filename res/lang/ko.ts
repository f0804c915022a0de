<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AppLogic</name>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
</context>
<context>
    <name>EditTarget</name>
    <message>
        <source>The tablet changed: the edit was not applied</source>
        <translation>태블릿이 바뀌어 변경 내용이 적용되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orlix Pen Tablet</source>
        <translation>Orlix 펜 태블릿</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>매핑</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>창 표시</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>태블릿 드라이버</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Execute</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>유효하지 않음</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>손 도구</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>펜/지우개</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>브라우저: 뒤로</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>브라우저: 앞으로</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>브라우저: 새로 고침</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>브라우저: 홈</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>볼륨 -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>볼륨 +</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>모니터 전환</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>사용자 지정 도구</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>다이얼 동작 전환</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>왼쪽 더블 클릭</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + 휠 위로</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + 휠 아래로</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>정의되지 않음</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>The tablet settings could not be saved.</source>
        <translation>태블릿 설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The general settings could not be saved.</source>
        <translation>일반 설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The application settings could not be saved.</source>
        <translation>응용 프로그램 설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 could not be read and was kept as %2.</source>
        <translation>%1을(를) 읽을 수 없어 %2(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>%1 would be larger than %2, the largest settings file that can be read.</source>
        <translation>%1 파일이 읽을 수 있는 설정 파일의 최대 크기인 %2보다 커집니다.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 파일을 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>설정 파일</translation>
    </message>
    <message>
        <source>%1 could not be read, and %2 copies of it are kept already in %3: move them elsewhere to save it again.</source>
        <translation>%1 파일을 읽을 수 없으며 사본이 이미 %3에 %2개 보관되어 있습니다. 다시 저장하려면 사본을 다른 곳으로 옮기십시오.</translation>
    </message>
</context>
<context>
    <name>ZActionSelectDlg</name>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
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
        <translation>텍스트 모드</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Application Path</source>
        <translation>응용 프로그램 경로</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Do not perform any action</source>
        <translation>아무 동작도 수행하지 않음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>유효하지 않음</translation>
    </message>
    <message>
        <source>Enter a shortcut key (e.g., Ctrl+Z):</source>
        <translation>바로 가기 키를 입력하세요 (예: Ctrl+Z):</translation>
    </message>
    <message>
        <source>Only English characters or symbols are accepted.</source>
        <translation>영문자와 기호만 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>왼쪽 더블 클릭</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + 휠 위로</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + 휠 아래로</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>모니터 전환</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>펜/지우개</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>사용자 지정 도구</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>다이얼 동작 전환</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>브라우저: 뒤로</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>브라우저: 앞으로</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>브라우저: 새로 고침</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>브라우저: 홈</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>볼륨 -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>볼륨 +</translation>
    </message>
    <message>
        <source>This text would make a settings file larger than %1, the largest that can be read.</source>
        <translation>이 텍스트를 사용하면 설정 파일이 읽을 수 있는 최대 크기인 %1보다 커집니다.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>ZAppSelectDlg</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>지정한 응용 프로그램</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>실행 중인 응용 프로그램</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
</context>
<context>
    <name>ZDDCControlDlg</name>
    <message>
        <source>Display color temperature</source>
        <translation>디스플레이 색온도</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>색온도</translation>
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
        <translation>사용자</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>RGB 게인</translation>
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
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>디스플레이 어댑터/포트가 지원되지 않습니다</translation>
    </message>
    <message>
        <source>The monitor did not store the settings.</source>
        <translation>모니터가 설정을 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>The monitor did not take back its previous settings.</source>
        <translation>모니터가 이전 설정으로 돌아가지 않았습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ZDiagnoseDlg</name>
    <message>
        <source>Diagnose</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ZDialActionDlg</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>유효하지 않음</translation>
    </message>
</context>
<context>
    <name>ZHelpPanel</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help List</source>
        <translation>도움말 목록</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>새 버전 받기</translation>
    </message>
    <message>
        <source>No pressure sensitivity on the tablet?</source>
        <translation>태블릿에서 필압이 인식되지 않나요?</translation>
    </message>
    <message>
        <source>Go to Help Page</source>
        <translation>도움말 페이지로 이동</translation>
    </message>
    <message>
        <source>Other questions?</source>
        <translation>다른 질문이 있나요?</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>사용 설명서</translation>
    </message>
    <message>
        <source>Go to the Current Device&apos;s Instruction Manual Page</source>
        <translation>현재 장치의 설명서 페이지로 이동</translation>
    </message>
    <message>
        <source>More Content</source>
        <translation>더 많은 콘텐츠</translation>
    </message>
    <message>
        <source>Go to the New Content Page</source>
        <translation>새 콘텐츠 페이지로 이동</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>ZHotkeyOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>단축키 적용 애플리케이션</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Use the tablet keys </source>
        <translation>태블릿 키 사용</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>다이얼</translation>
    </message>
    <message>
        <source>Use the tablet dial</source>
        <translation>태블릿 다이얼 사용</translation>
    </message>
    <message>
        <source>Dial Sensitivity</source>
        <translation>다이얼 감도</translation>
    </message>
    <message>
        <source>Adjust Sensitivity of the Dial on the Tablet</source>
        <translation>태블릿 다이얼의 감도 조정</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>터치</translation>
    </message>
    <message>
        <source>Use the tablet touch</source>
        <translation>태블릿 터치 사용</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>단축키 적용 애플리케이션</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>모든 애플리케이션</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>옵션 편집...</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Click the keys area to set hotkey</source>
        <translation>키 영역을 클릭하여 단축키를 설정하세요</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>유효하지 않음</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>단축키 미리 보기</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>설정이 저장되었습니다</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPreviewDlg</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>유효하지 않음</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>다이얼</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>터치</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>단축키 미리 보기</translation>
    </message>
</context>
<context>
    <name>ZLanguageItem</name>
    <message>
        <source>Use this language</source>
        <translation>이 언어 사용</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>드라이버가 제대로 작동하지 않을 수 있습니다. 드라이버 권한을 올바르게 설정하십시오.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 기록</translation>
    </message>
</context>
<context>
    <name>ZMappingOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Screen Identify</source>
        <translation>화면 식별</translation>
    </message>
    <message>
        <source>Detect and identify screens</source>
        <translation>화면 감지 및 식별</translation>
    </message>
    <message>
        <source>Adjust screen color</source>
        <translation>화면 색상 조정</translation>
    </message>
    <message>
        <source>The target screen is not supported</source>
        <translation>대상 화면이 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>색온도</translation>
    </message>
</context>
<context>
    <name>ZMappingPanel</name>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Full Tablet</source>
        <translation>전체 태블릿</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>종횡비</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>설정이 저장되었습니다</translation>
    </message>
    <message>
        <source>Calibration cancelled</source>
        <translation>보정이 취소되었습니다</translation>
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
        <translation>ORLIX 펜 태블릿</translation>
    </message>
    <message>
        <source>No available device detected, please check if the device USB cable is connected.</source>
        <translation>사용 가능한 장치가 감지되지 않았습니다. 장치의 USB 케이블이 연결되어 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>ZPenOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>단축키 적용 애플리케이션</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>필압 곡선</translation>
    </message>
    <message>
        <source>Use the pressure curve panel</source>
        <translation>필압 곡선 패널 사용</translation>
    </message>
    <message>
        <source>FPS Game Support</source>
        <translation>FPS 게임 지원</translation>
    </message>
    <message>
        <source>Only available in mouse mode on Windows</source>
        <translation>Windows의 마우스 모드에서만 사용할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>ZPenPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>단축키 적용 애플리케이션</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>필압</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>모든 애플리케이션</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>옵션 편집...</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>필압 곡선</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>단단하게</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>포인터</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>마우스 모드</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Windows Ink</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>이동 속도</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>유효하지 않음</translation>
    </message>
    <message>
        <source>[ Lower Button ]</source>
        <translation>[ 아래 버튼 ]</translation>
    </message>
    <message>
        <source>[ Upper Button ]</source>
        <translation>[ 위 버튼 ]</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>설정이 저장되었습니다</translation>
    </message>
    <message>
        <source>Disable pen pressure</source>
        <translation>펜 필압 사용 안 함</translation>
    </message>
    <message>
        <source>Disable pen click</source>
        <translation>펜 클릭 사용 안 함</translation>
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
        <translation>사용자 지정 설명</translation>
    </message>
</context>
<context>
    <name>ZRichItem</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>ZRichList</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>ZScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Adjust your pen grip and use the pen tip (not the cursor arrow) to click on the mark points</source>
        <translation>펜을 평소처럼 잡고 커서 화살표가 아닌 펜촉으로 표시 지점을 클릭하세요</translation>
    </message>
    <message>
        <source>Calibration cancelled: taps too far from the marks</source>
        <translation>보정이 취소되었습니다: 탭한 위치가 표시에서 너무 멉니다</translation>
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
        <translation>언어</translation>
    </message>
    <message>
        <source>Pen Feature</source>
        <translation>펜 기능</translation>
    </message>
    <message>
        <source>Tablet Feature</source>
        <translation>태블릿 기능</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>백업 및 복원</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지 관리</translation>
    </message>
    <message>
        <source>Pen tilt data</source>
        <translation>펜 기울기 데이터</translation>
    </message>
    <message>
        <source>When enabled, output pen tilt Angle data</source>
        <translation>사용하면 펜 기울기 각도 데이터를 출력합니다</translation>
    </message>
    <message>
        <source>Tablet auto rotation</source>
        <translation>태블릿 자동 회전</translation>
    </message>
    <message>
        <source>Tablet follows the OS screen orientation</source>
        <translation>태블릿이 OS 화면 방향을 따릅니다</translation>
    </message>
    <message>
        <source>Hotkey description</source>
        <translation>단축키 설명</translation>
    </message>
    <message>
        <source>Switch of hotkey description</source>
        <translation>단축키 설명 표시 여부</translation>
    </message>
    <message>
        <source>Hotkey synchronized response</source>
        <translation>단축키 동기 응답</translation>
    </message>
    <message>
        <source>Syncs with user key actions</source>
        <translation>사용자의 키 동작과 동기화합니다</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>Backup current settings</source>
        <translation>현재 설정 백업</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>Restore current settings</source>
        <translation>설정 복원</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset to default settings</source>
        <translation>기본 설정으로 초기화</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Check the current data status of the tablet</source>
        <translation>태블릿의 현재 데이터 상태 확인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>설정 내보내기가 완료되었습니다</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>내보낸 설정이 없습니다. 먼저 설정을 저장하십시오</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>설정 내보내기가 중단되었습니다</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>설정 가져오기가 완료되었습니다</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>설정 가져오기가 중단되었습니다</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>모든 설정이 기본값으로 초기화됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Settings import abort, the settings are now partly imported</source>
        <translation>설정 가져오기가 중단되었습니다. 설정이 일부만 가져와졌습니다</translation>
    </message>
    <message>
        <source>The last settings import did not finish; your previous settings were kept</source>
        <translation>마지막 설정 가져오기가 완료되지 않았습니다. 이전 설정이 유지되었습니다</translation>
    </message>
    <message>
        <source>These settings files were left out:</source>
        <translation>다음 설정 파일은 내보내지 않았습니다:</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>손상됨</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>larger than 1 MiB</source>
        <translation>1MiB 초과</translation>
    </message>
    <message>
        <source>unusable file name</source>
        <translation>사용할 수 없는 파일 이름</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays</source>
        <translation>%1 파일은 해당 가져오기 이후에 저장되었으므로 그대로 유지됩니다</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays; the file from before the import is kept as %2</source>
        <translation>%1 파일은 해당 가져오기 이후에 저장되었으므로 그대로 유지됩니다. 가져오기 이전의 파일은 %2(으)로 보관되었습니다</translation>
    </message>
    <message>
        <source>The last settings import did not finish; the settings files below may have been saved since, so they were kept as they are</source>
        <translation>마지막 설정 가져오기가 완료되지 않았습니다. 아래 설정 파일은 그 이후에 저장되었을 수 있으므로 그대로 유지되었습니다</translation>
    </message>
    <message>
        <source>%1 was removed after that import and stays removed; the file from before the import is kept as %2</source>
        <translation>%1 파일은 해당 가져오기 이후에 삭제되었으므로 삭제된 상태로 유지됩니다. 가져오기 이전의 파일은 %2(으)로 보관되었습니다</translation>
    </message>
    <message>
        <source>%1 was kept; the import had added it</source>
        <translation>%1 파일은 그대로 유지되었습니다. 이 파일은 가져오기에서 추가된 것입니다</translation>
    </message>
    <message>
        <source>%1 was kept; the file from before the import is kept as %2</source>
        <translation>%1 파일은 그대로 유지되었습니다. 가져오기 이전의 파일은 %2(으)로 보관되었습니다</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was before the import: %2</source>
        <translation>%1 파일을 가져오기 이전 상태로 되돌릴 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The settings were not imported: the earlier import that %1 records could not be undone. Close the programs that use the settings files, then import again</source>
        <translation>설정을 가져오지 않았습니다. %1에 기록된 이전 가져오기를 되돌릴 수 없습니다. 설정 파일을 사용하는 프로그램을 닫은 다음 다시 가져오십시오</translation>
    </message>
    <message>
        <source>%1 is from before an earlier import and is in the way: move it elsewhere, then import again</source>
        <translation>%1 파일은 이전 가져오기 전의 파일이며 가져오기를 방해합니다. 다른 곳으로 옮긴 다음 다시 가져오십시오</translation>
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
        <translation>백그라운드 모드로 실행합니다.</translation>
    </message>
</context>
</TS>

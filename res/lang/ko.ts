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
        <translation>응용 프로그램</translation>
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
        <translation>응용 프로그램</translation>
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
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>드라이버가 제대로 작동하지 않을 수 있습니다. 드라이버 권한을 올바르게 설정하십시오.</translation>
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
        <translation>백그라운드 모드로 실행합니다.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AppLogic</name>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
</context>
<context>
    <name>EditTarget</name>
    <message>
        <source>The tablet changed: the edit was not applied</source>
        <translation>A mesa digitalizadora mudou: a alteração não foi aplicada</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orlix Pen Tablet</source>
        <translation>Mesa digitalizadora Orlix</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Teclas de atalho</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapeamento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar janela</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Driver da mesa digitalizadora</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Execute</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Ferramenta Mão</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Roda para cima</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Roda para baixo</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Caneta/Borracha</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Navegador: voltar</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Navegador: avançar</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navegador: atualizar</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Navegador: página inicial</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausar</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Alternar monitor</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Ferramenta personalizada</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Alterar ação do dial</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clique do meio</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Clique duplo esquerdo</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + roda para cima</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + roda para baixo</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinido</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>The tablet settings could not be saved.</source>
        <translation>Não foi possível guardar as configurações da mesa digitalizadora.</translation>
    </message>
    <message>
        <source>The general settings could not be saved.</source>
        <translation>Não foi possível guardar as configurações gerais.</translation>
    </message>
    <message>
        <source>The application settings could not be saved.</source>
        <translation>Não foi possível guardar as configurações das aplicações.</translation>
    </message>
    <message>
        <source>%1 could not be read and was kept as %2.</source>
        <translation>%1 não pôde ser lido e foi guardado como %2.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar configurações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 would be larger than %2, the largest settings file that can be read.</source>
        <translation>%1 ficaria maior que %2, o tamanho máximo de um arquivo de configurações que pode ser lido.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>Arquivos de configurações</translation>
    </message>
    <message>
        <source>%1 could not be read, and %2 copies of it are kept already in %3: move them elsewhere to save it again.</source>
        <translation>Não foi possível ler %1 e já existem %2 cópias guardadas em %3: mova-as para outro lugar para salvar novamente.</translation>
    </message>
</context>
<context>
    <name>ZActionSelectDlg</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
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
        <translation>Modo de texto</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Application Path</source>
        <translation>Caminho do aplicativo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Do not perform any action</source>
        <translation>Não executar nenhuma ação</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Enter a shortcut key (e.g., Ctrl+Z):</source>
        <translation>Digite uma tecla de atalho (ex.: Ctrl+Z):</translation>
    </message>
    <message>
        <source>Only English characters or symbols are accepted.</source>
        <translation>Somente caracteres ou símbolos em inglês são aceitos.</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clique do meio</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Clique duplo esquerdo</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Roda para cima</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Roda para baixo</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + roda para cima</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + roda para baixo</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Alternar monitor</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Caneta/Borracha</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Ferramenta personalizada</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Alterar ação do dial</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Navegador: voltar</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Navegador: avançar</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navegador: atualizar</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Navegador: página inicial</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausar</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>This text would make a settings file larger than %1, the largest that can be read.</source>
        <translation>Este texto deixaria um arquivo de configurações maior que %1, o tamanho máximo que pode ser lido.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>ZAppSelectDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>Aplicativos especificados</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Aplicativos em execução</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
</context>
<context>
    <name>ZDDCControlDlg</name>
    <message>
        <source>Display color temperature</source>
        <translation>Temperatura de cor da tela</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura de cor</translation>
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
        <translation>Usuário</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>Ganho RGB</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>Adaptador ou porta de vídeo não compatível</translation>
    </message>
    <message>
        <source>The monitor did not store the settings.</source>
        <translation>O monitor não guardou as configurações.</translation>
    </message>
    <message>
        <source>The monitor did not take back its previous settings.</source>
        <translation>O monitor não retomou as configurações anteriores.</translation>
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
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ZDialActionDlg</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
</context>
<context>
    <name>ZHelpPanel</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help List</source>
        <translation>Lista de ajuda</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Obter a nova versão</translation>
    </message>
    <message>
        <source>No pressure sensitivity on the tablet?</source>
        <translation>A mesa digitalizadora não detecta a pressão?</translation>
    </message>
    <message>
        <source>Go to Help Page</source>
        <translation>Ir para a página de ajuda</translation>
    </message>
    <message>
        <source>Other questions?</source>
        <translation>Outras dúvidas?</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual do usuário</translation>
    </message>
    <message>
        <source>Go to the Current Device&apos;s Instruction Manual Page</source>
        <translation>Ir para a página do manual do dispositivo atual</translation>
    </message>
    <message>
        <source>More Content</source>
        <translation>Mais conteúdo</translation>
    </message>
    <message>
        <source>Go to the New Content Page</source>
        <translation>Ir para a página de novidades</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Obter ajuda</translation>
    </message>
</context>
<context>
    <name>ZHotkeyOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Atalhos para um aplicativo</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Use the tablet keys </source>
        <translation>Usar as teclas da mesa digitalizadora</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Use the tablet dial</source>
        <translation>Usar o disco da mesa digitalizadora</translation>
    </message>
    <message>
        <source>Dial Sensitivity</source>
        <translation>Sensibilidade do disco</translation>
    </message>
    <message>
        <source>Adjust Sensitivity of the Dial on the Tablet</source>
        <translation>Ajustar a sensibilidade do disco da mesa digitalizadora</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Use the tablet touch</source>
        <translation>Usar as áreas de toque da mesa digitalizadora</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Atalhos para um aplicativo</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Todos os aplicativos</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Editar opções...</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Teclas de atalho</translation>
    </message>
    <message>
        <source>Click the keys area to set hotkey</source>
        <translation>Clique na área das teclas para definir um atalho</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuração salva</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPreviewDlg</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>Atalhos</translation>
    </message>
</context>
<context>
    <name>ZLanguageItem</name>
    <message>
        <source>Use this language</source>
        <translation>Usar este idioma</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>O driver pode não funcionar corretamente; configure corretamente as permissões do driver.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
</context>
<context>
    <name>ZMappingOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Screen Identify</source>
        <translation>Identificar telas</translation>
    </message>
    <message>
        <source>Detect and identify screens</source>
        <translation>Detectar e identificar as telas</translation>
    </message>
    <message>
        <source>Adjust screen color</source>
        <translation>Ajustar a cor da tela</translation>
    </message>
    <message>
        <source>The target screen is not supported</source>
        <translation>A tela de destino não é compatível</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura de cor</translation>
    </message>
</context>
<context>
    <name>ZMappingPanel</name>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela inteira</translation>
    </message>
    <message>
        <source>Full Tablet</source>
        <translation>Mesa inteira</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuração salva</translation>
    </message>
    <message>
        <source>Calibration cancelled</source>
        <translation>Calibração cancelada</translation>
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
        <translation>Mesa digitalizadora ORLIX</translation>
    </message>
    <message>
        <source>No available device detected, please check if the device USB cable is connected.</source>
        <translation>Nenhum dispositivo disponível detectado. Verifique se o cabo USB do dispositivo está conectado.</translation>
    </message>
</context>
<context>
    <name>ZPenOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Atalhos para um aplicativo</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Curva de pressão</translation>
    </message>
    <message>
        <source>Use the pressure curve panel</source>
        <translation>Usar o painel da curva de pressão</translation>
    </message>
    <message>
        <source>FPS Game Support</source>
        <translation>Suporte a jogos FPS</translation>
    </message>
    <message>
        <source>Only available in mouse mode on Windows</source>
        <translation>Disponível apenas no modo mouse no Windows</translation>
    </message>
</context>
<context>
    <name>ZPenPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Atalhos para um aplicativo</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Todos os aplicativos</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Editar opções...</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Curva de pressão</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Modo mouse</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Windows Ink</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Velocidade do movimento</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>[ Lower Button ]</source>
        <translation>[ Botão inferior ]</translation>
    </message>
    <message>
        <source>[ Upper Button ]</source>
        <translation>[ Botão superior ]</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuração salva</translation>
    </message>
    <message>
        <source>Disable pen pressure</source>
        <translation>Desativar a pressão da caneta</translation>
    </message>
    <message>
        <source>Disable pen click</source>
        <translation>Desativar o clique da caneta</translation>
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
        <translation>Descrição personalizada</translation>
    </message>
</context>
<context>
    <name>ZRichItem</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>ZRichList</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>ZScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Adjust your pen grip and use the pen tip (not the cursor arrow) to click on the mark points</source>
        <translation>Segure a caneta como de costume e toque nas marcas com a ponta da caneta (não com a seta do cursor)</translation>
    </message>
    <message>
        <source>Calibration cancelled: taps too far from the marks</source>
        <translation>Calibração cancelada: toques muito longe das marcas</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Pen Feature</source>
        <translation>Recursos da caneta</translation>
    </message>
    <message>
        <source>Tablet Feature</source>
        <translation>Recursos do tablet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>Backup e restauração</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Pen tilt data</source>
        <translation>Dados de inclinação da caneta</translation>
    </message>
    <message>
        <source>When enabled, output pen tilt Angle data</source>
        <translation>Quando ativado, envia os dados do ângulo de inclinação da caneta</translation>
    </message>
    <message>
        <source>Tablet auto rotation</source>
        <translation>Rotação automática do tablet</translation>
    </message>
    <message>
        <source>Tablet follows the OS screen orientation</source>
        <translation>O tablet acompanha a orientação da tela do sistema</translation>
    </message>
    <message>
        <source>Hotkey description</source>
        <translation>Descrição das teclas de atalho</translation>
    </message>
    <message>
        <source>Switch of hotkey description</source>
        <translation>Mostrar a descrição das teclas de atalho</translation>
    </message>
    <message>
        <source>Hotkey synchronized response</source>
        <translation>Resposta sincronizada das teclas de atalho</translation>
    </message>
    <message>
        <source>Syncs with user key actions</source>
        <translation>Sincroniza com as ações de tecla do usuário</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar configurações</translation>
    </message>
    <message>
        <source>Backup current settings</source>
        <translation>Fazer backup das configurações atuais</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar configurações</translation>
    </message>
    <message>
        <source>Restore current settings</source>
        <translation>Restaurar as configurações</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset to default settings</source>
        <translation>Redefinir para as configurações padrão</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Check the current data status of the tablet</source>
        <translation>Verificar o estado atual dos dados do tablet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Exportação das configurações concluída</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>Nenhuma configuração foi exportada; salve-as primeiro</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Exportação das configurações cancelada</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Importação das configurações concluída</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Importação das configurações cancelada</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Todas as configurações serão redefinidas para o padrão. Tem certeza?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Settings import abort, the settings are now partly imported</source>
        <translation>Importação das configurações cancelada, as configurações ficaram importadas só em parte</translation>
    </message>
    <message>
        <source>The last settings import did not finish; your previous settings were kept</source>
        <translation>A última importação das configurações não foi concluída; as suas configurações anteriores foram mantidas</translation>
    </message>
    <message>
        <source>These settings files were left out:</source>
        <translation>Estes ficheiros de configurações não foram exportados:</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danificado</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>larger than 1 MiB</source>
        <translation>maior que 1 MiB</translation>
    </message>
    <message>
        <source>unusable file name</source>
        <translation>nome de ficheiro inutilizável</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays</source>
        <translation>%1 foi salvo depois dessa importação e foi mantido</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays; the file from before the import is kept as %2</source>
        <translation>%1 foi salvo depois dessa importação e foi mantido; o arquivo de antes da importação está guardado como %2</translation>
    </message>
    <message>
        <source>The last settings import did not finish; the settings files below may have been saved since, so they were kept as they are</source>
        <translation>A última importação das configurações não foi concluída; os arquivos de configuração abaixo podem ter sido salvos depois, por isso foram mantidos como estão</translation>
    </message>
    <message>
        <source>%1 was removed after that import and stays removed; the file from before the import is kept as %2</source>
        <translation>%1 foi removido depois dessa importação e continua removido; o arquivo de antes da importação está guardado como %2</translation>
    </message>
    <message>
        <source>%1 was kept; the import had added it</source>
        <translation>%1 foi mantido; a importação o tinha adicionado</translation>
    </message>
    <message>
        <source>%1 was kept; the file from before the import is kept as %2</source>
        <translation>%1 foi mantido; o arquivo de antes da importação está guardado como %2</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was before the import: %2</source>
        <translation>Não foi possível devolver %1 ao estado de antes da importação: %2</translation>
    </message>
    <message>
        <source>The settings were not imported: the earlier import that %1 records could not be undone. Close the programs that use the settings files, then import again</source>
        <translation>As configurações não foram importadas: a importação anterior registrada em %1 não pôde ser desfeita. Feche os programas que usam os arquivos de configuração e importe novamente</translation>
    </message>
    <message>
        <source>%1 is from before an earlier import and is in the way: move it elsewhere, then import again</source>
        <translation>%1 é de antes de uma importação anterior e está no caminho: mova-o para outro lugar e importe novamente</translation>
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
        <translation>Executar em modo silencioso.</translation>
    </message>
</context>
</TS>

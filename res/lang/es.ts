<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppLogic</name>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
</context>
<context>
    <name>EditTarget</name>
    <message>
        <source>The tablet changed: the edit was not applied</source>
        <translation>La tableta cambió: el cambio no se aplicó</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orlix Pen Tablet</source>
        <translation>Tableta digitalizadora Orlix</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Teclas rápidas</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Controlador de tableta</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Herramienta Mano</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rueda arriba</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rueda abajo</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Lápiz/Borrador</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Navegador: atrás</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Navegador: adelante</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navegador: actualizar</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Navegador: inicio</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volumen -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volumen +</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Cambiar de monitor</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Herramienta personalizada</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Cambiar acción del dial</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Doble clic izquierdo</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + rueda arriba</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + rueda abajo</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Sin definir</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>The tablet settings could not be saved.</source>
        <translation>No se pudo guardar la configuración de la tableta.</translation>
    </message>
    <message>
        <source>The general settings could not be saved.</source>
        <translation>No se pudo guardar la configuración general.</translation>
    </message>
    <message>
        <source>The application settings could not be saved.</source>
        <translation>No se pudo guardar la configuración de las aplicaciones.</translation>
    </message>
    <message>
        <source>%1 could not be read and was kept as %2.</source>
        <translation>%1 no se pudo leer y se conservó como %2.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 would be larger than %2, the largest settings file that can be read.</source>
        <translation>%1 superaría %2, el tamaño máximo de un archivo de configuración que se puede leer.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>Archivos de configuración</translation>
    </message>
    <message>
        <source>%1 could not be read, and %2 copies of it are kept already in %3: move them elsewhere to save it again.</source>
        <translation>No se pudo leer %1 y ya se conservan %2 copias en %3: muévalas a otro lugar para poder guardar de nuevo.</translation>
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
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Application Path</source>
        <translation>Ruta de la aplicación</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Do not perform any action</source>
        <translation>No realizar ninguna acción</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Enter a shortcut key (e.g., Ctrl+Z):</source>
        <translation>Introduzca un atajo de teclado (p. ej., Ctrl+Z):</translation>
    </message>
    <message>
        <source>Only English characters or symbols are accepted.</source>
        <translation>Solo se aceptan caracteres o símbolos en inglés.</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Doble clic izquierdo</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rueda arriba</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rueda abajo</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + rueda arriba</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + rueda abajo</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Cambiar de monitor</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Lápiz/Borrador</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Herramienta personalizada</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Cambiar acción del dial</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Navegador: atrás</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Navegador: adelante</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navegador: actualizar</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Navegador: inicio</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volumen -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volumen +</translation>
    </message>
    <message>
        <source>This text would make a settings file larger than %1, the largest that can be read.</source>
        <translation>Este texto haría que un archivo de configuración superara %1, el tamaño máximo que se puede leer.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>Aplicaciones especificadas</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Aplicaciones en ejecución</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
</context>
<context>
    <name>ZDDCControlDlg</name>
    <message>
        <source>Display color temperature</source>
        <translation>Temperatura de color de la pantalla</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Brillo</translation>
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
        <translation>Temperatura de color</translation>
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
        <translation>Usuario</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>Ganancia RGB</translation>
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
        <translation>Estándar</translation>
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
        <translation>Adaptador o puerto de pantalla no compatible</translation>
    </message>
    <message>
        <source>The monitor did not store the settings.</source>
        <translation>El monitor no guardó la configuración.</translation>
    </message>
    <message>
        <source>The monitor did not take back its previous settings.</source>
        <translation>El monitor no recuperó su configuración anterior.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ZDialActionDlg</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
</context>
<context>
    <name>ZHelpPanel</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help List</source>
        <translation>Lista de ayuda</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Obtener la nueva versión</translation>
    </message>
    <message>
        <source>No pressure sensitivity on the tablet?</source>
        <translation>¿La tableta no detecta la presión?</translation>
    </message>
    <message>
        <source>Go to Help Page</source>
        <translation>Ir a la página de ayuda</translation>
    </message>
    <message>
        <source>Other questions?</source>
        <translation>¿Otras preguntas?</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <source>Go to the Current Device&apos;s Instruction Manual Page</source>
        <translation>Ir a la página del manual del dispositivo actual</translation>
    </message>
    <message>
        <source>More Content</source>
        <translation>Más contenido</translation>
    </message>
    <message>
        <source>Go to the New Content Page</source>
        <translation>Ir a la página de novedades</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Obtener ayuda</translation>
    </message>
</context>
<context>
    <name>ZHotkeyOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Atajos para una aplicación</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Use the tablet keys </source>
        <translation>Usar las teclas de la tableta</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Use the tablet dial</source>
        <translation>Usar la rueda de la tableta</translation>
    </message>
    <message>
        <source>Dial Sensitivity</source>
        <translation>Sensibilidad de la rueda</translation>
    </message>
    <message>
        <source>Adjust Sensitivity of the Dial on the Tablet</source>
        <translation>Ajustar la sensibilidad de la rueda de la tableta</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Táctil</translation>
    </message>
    <message>
        <source>Use the tablet touch</source>
        <translation>Usar las zonas táctiles de la tableta</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Atajos para una aplicación</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Todas las aplicaciones</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Editar opciones...</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Teclas rápidas</translation>
    </message>
    <message>
        <source>Click the keys area to set hotkey</source>
        <translation>Haga clic en el área de las teclas para asignar un atajo</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuración guardada</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPreviewDlg</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Táctil</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>Atajos</translation>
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
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>Es posible que el controlador no funcione correctamente; configure correctamente sus permisos.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
</context>
<context>
    <name>ZMappingOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Screen Identify</source>
        <translation>Identificar pantallas</translation>
    </message>
    <message>
        <source>Detect and identify screens</source>
        <translation>Detectar e identificar las pantallas</translation>
    </message>
    <message>
        <source>Adjust screen color</source>
        <translation>Ajustar el color de la pantalla</translation>
    </message>
    <message>
        <source>The target screen is not supported</source>
        <translation>La pantalla de destino no es compatible</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura de color</translation>
    </message>
</context>
<context>
    <name>ZMappingPanel</name>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Full Tablet</source>
        <translation>Tableta completa</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Configuración guardada</translation>
    </message>
    <message>
        <source>Calibration cancelled</source>
        <translation>Calibración cancelada</translation>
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
        <translation>Tableta digitalizadora ORLIX</translation>
    </message>
    <message>
        <source>No available device detected, please check if the device USB cable is connected.</source>
        <translation>No se detectó ningún dispositivo disponible. Compruebe que el cable USB del dispositivo esté conectado.</translation>
    </message>
</context>
<context>
    <name>ZPenOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Atajos para una aplicación</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Curva de presión</translation>
    </message>
    <message>
        <source>Use the pressure curve panel</source>
        <translation>Usar el panel de la curva de presión</translation>
    </message>
    <message>
        <source>FPS Game Support</source>
        <translation>Compatibilidad con juegos FPS</translation>
    </message>
    <message>
        <source>Only available in mouse mode on Windows</source>
        <translation>Solo disponible en modo ratón en Windows</translation>
    </message>
</context>
<context>
    <name>ZPenPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Atajos para una aplicación</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Todas las aplicaciones</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Editar opciones...</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Curva de presión</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Duro</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntero</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Modo ratón</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Windows Ink</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Velocidad de movimiento</translation>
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
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>[ Lower Button ]</source>
        <translation>[ Botón inferior ]</translation>
    </message>
    <message>
        <source>[ Upper Button ]</source>
        <translation>[ Botón superior ]</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuración guardada</translation>
    </message>
    <message>
        <source>Disable pen pressure</source>
        <translation>Desactivar la presión del lápiz</translation>
    </message>
    <message>
        <source>Disable pen click</source>
        <translation>Desactivar el clic del lápiz</translation>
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
        <translation>Descripción personalizada</translation>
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
        <translation>Descripción</translation>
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
        <translation>Sujete el lápiz como de costumbre y toque las marcas con la punta del lápiz (no con la flecha del cursor)</translation>
    </message>
    <message>
        <source>Calibration cancelled: taps too far from the marks</source>
        <translation>Calibración cancelada: toques demasiado lejos de las marcas</translation>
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
        <translation>Funciones del lápiz</translation>
    </message>
    <message>
        <source>Tablet Feature</source>
        <translation>Funciones de la tableta</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Pen tilt data</source>
        <translation>Datos de inclinación del lápiz</translation>
    </message>
    <message>
        <source>When enabled, output pen tilt Angle data</source>
        <translation>Si está activado, se envían los datos del ángulo de inclinación del lápiz</translation>
    </message>
    <message>
        <source>Tablet auto rotation</source>
        <translation>Rotación automática de la tableta</translation>
    </message>
    <message>
        <source>Tablet follows the OS screen orientation</source>
        <translation>La tableta sigue la orientación de la pantalla del sistema</translation>
    </message>
    <message>
        <source>Hotkey description</source>
        <translation>Descripción de teclas</translation>
    </message>
    <message>
        <source>Switch of hotkey description</source>
        <translation>Mostrar la descripción de las teclas</translation>
    </message>
    <message>
        <source>Hotkey synchronized response</source>
        <translation>Respuesta sincronizada de teclas</translation>
    </message>
    <message>
        <source>Syncs with user key actions</source>
        <translation>Sigue la pulsación y liberación de la tecla</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>Backup current settings</source>
        <translation>Hacer copia de seguridad de la configuración actual</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>Restore current settings</source>
        <translation>Restaurar la configuración</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset to default settings</source>
        <translation>Restablecer la configuración predeterminada</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Check the current data status of the tablet</source>
        <translation>Comprobar el estado actual de los datos de la tableta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Exportación de la configuración completada</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>No se ha exportado ninguna configuración; guárdela primero</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Exportación de la configuración cancelada</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Importación de la configuración completada</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Importación de la configuración cancelada</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Se restablecerá toda la configuración predeterminada. ¿Está seguro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Settings import abort, the settings are now partly imported</source>
        <translation>Importación de la configuración cancelada, la configuración quedó importada solo en parte</translation>
    </message>
    <message>
        <source>The last settings import did not finish; your previous settings were kept</source>
        <translation>La última importación de la configuración no terminó; se ha conservado su configuración anterior</translation>
    </message>
    <message>
        <source>These settings files were left out:</source>
        <translation>Estos archivos de configuración no se exportaron:</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>larger than 1 MiB</source>
        <translation>mayor de 1 MiB</translation>
    </message>
    <message>
        <source>unusable file name</source>
        <translation>nombre de archivo no válido</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays</source>
        <translation>%1 se guardó después de esa importación y se mantiene</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays; the file from before the import is kept as %2</source>
        <translation>%1 se guardó después de esa importación y se mantiene; el archivo anterior a la importación se conserva como %2</translation>
    </message>
    <message>
        <source>The last settings import did not finish; the settings files below may have been saved since, so they were kept as they are</source>
        <translation>La última importación de la configuración no terminó; los archivos de configuración siguientes pueden haberse guardado después, así que se conservan tal como están</translation>
    </message>
    <message>
        <source>%1 was removed after that import and stays removed; the file from before the import is kept as %2</source>
        <translation>%1 se eliminó después de esa importación y sigue eliminado; el archivo anterior a la importación se conserva como %2</translation>
    </message>
    <message>
        <source>%1 was kept; the import had added it</source>
        <translation>%1 se mantiene; la importación lo había añadido</translation>
    </message>
    <message>
        <source>%1 was kept; the file from before the import is kept as %2</source>
        <translation>%1 se mantiene; el archivo anterior a la importación se conserva como %2</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was before the import: %2</source>
        <translation>%1 no se pudo devolver al estado anterior a la importación: %2</translation>
    </message>
    <message>
        <source>The settings were not imported: the earlier import that %1 records could not be undone. Close the programs that use the settings files, then import again</source>
        <translation>La configuración no se importó: la importación anterior que registra %1 no se pudo deshacer. Cierre los programas que usan los archivos de configuración y vuelva a importar</translation>
    </message>
    <message>
        <source>%1 is from before an earlier import and is in the way: move it elsewhere, then import again</source>
        <translation>%1 es de antes de una importación anterior y estorba: muévalo a otro lugar y vuelva a importar</translation>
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
        <translation>Ejecutar en modo silencioso.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppLogic</name>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
</context>
<context>
    <name>EditTarget</name>
    <message>
        <source>The tablet changed: the edit was not applied</source>
        <translation>La tavoletta è cambiata: la modifica non è stata applicata</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orlix Pen Tablet</source>
        <translation>Tavoletta grafica Orlix</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Tasti rapidi</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mappatura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Driver della tavoletta</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Execute</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avanti</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Strumento mano</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rotellina su</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rotellina giù</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Penna/Gomma</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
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
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Browser: indietro</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Browser: avanti</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Browser: aggiorna</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Browser: home page</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Traccia precedente</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Traccia successiva</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Disattiva audio</translation>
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
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Cambia monitor</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Strumento personalizzato</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Cambia azione della ghiera</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Doppio clic sinistro</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + rotellina su</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + rotellina giù</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non definito</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>The tablet settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni della tavoletta.</translation>
    </message>
    <message>
        <source>The general settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni generali.</translation>
    </message>
    <message>
        <source>The application settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni delle applicazioni.</translation>
    </message>
    <message>
        <source>%1 could not be read and was kept as %2.</source>
        <translation>%1 non era leggibile ed è stato conservato come %2.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 would be larger than %2, the largest settings file that can be read.</source>
        <translation>%1 supererebbe %2, la dimensione massima di un file di impostazioni leggibile.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>File di impostazioni</translation>
    </message>
    <message>
        <source>%1 could not be read, and %2 copies of it are kept already in %3: move them elsewhere to save it again.</source>
        <translation>Impossibile leggere %1 e ne sono già conservate %2 copie in %3: spostale altrove per poter salvare di nuovo.</translation>
    </message>
</context>
<context>
    <name>ZActionSelectDlg</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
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
        <translation>Modalità testo</translation>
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
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Application Path</source>
        <translation>Percorso dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Niente</translation>
    </message>
    <message>
        <source>Do not perform any action</source>
        <translation>Non eseguire alcuna azione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Commuta</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Enter a shortcut key (e.g., Ctrl+Z):</source>
        <translation>Inserire una scorciatoia da tastiera (ad es. Ctrl+Z):</translation>
    </message>
    <message>
        <source>Only English characters or symbols are accepted.</source>
        <translation>Sono accettati solo caratteri o simboli inglesi.</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Doppio clic sinistro</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rotellina su</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rotellina giù</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + rotellina su</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + rotellina giù</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Cambia monitor</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Penna/Gomma</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Strumento personalizzato</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Cambia azione della ghiera</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Browser: indietro</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Browser: avanti</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Browser: aggiorna</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Browser: home page</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Traccia precedente</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Traccia successiva</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Disattiva audio</translation>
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
        <translation>Questo testo renderebbe un file di impostazioni più grande di %1, la dimensione massima leggibile.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>ZAppSelectDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>Applicazioni specifiche</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Applicazioni in esecuzione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
</context>
<context>
    <name>ZDDCControlDlg</name>
    <message>
        <source>Display color temperature</source>
        <translation>Temperatura colore dello schermo</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura colore</translation>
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
        <translation>Utente</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>Guadagno RGB</translation>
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
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>Scheda video o porta non supportata</translation>
    </message>
    <message>
        <source>The monitor did not store the settings.</source>
        <translation>Il monitor non ha memorizzato le impostazioni.</translation>
    </message>
    <message>
        <source>The monitor did not take back its previous settings.</source>
        <translation>Il monitor non ha ripristinato le impostazioni precedenti.</translation>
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
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ZDialActionDlg</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
</context>
<context>
    <name>ZHelpPanel</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help List</source>
        <translation>Elenco guide</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Scarica la nuova versione</translation>
    </message>
    <message>
        <source>No pressure sensitivity on the tablet?</source>
        <translation>La tavoletta non rileva la pressione?</translation>
    </message>
    <message>
        <source>Go to Help Page</source>
        <translation>Vai alla pagina di assistenza</translation>
    </message>
    <message>
        <source>Other questions?</source>
        <translation>Altre domande?</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <source>Go to the Current Device&apos;s Instruction Manual Page</source>
        <translation>Vai alla pagina del manuale del dispositivo attuale</translation>
    </message>
    <message>
        <source>More Content</source>
        <translation>Altri contenuti</translation>
    </message>
    <message>
        <source>Go to the New Content Page</source>
        <translation>Vai alla pagina delle novità</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Assistenza</translation>
    </message>
</context>
<context>
    <name>ZHotkeyOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Tasti di scelta rapida per applicazione</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Use the tablet keys </source>
        <translation>Usa i tasti della tavoletta</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Rotella</translation>
    </message>
    <message>
        <source>Use the tablet dial</source>
        <translation>Usa la rotella della tavoletta</translation>
    </message>
    <message>
        <source>Dial Sensitivity</source>
        <translation>Sensibilità della rotella</translation>
    </message>
    <message>
        <source>Adjust Sensitivity of the Dial on the Tablet</source>
        <translation>Regola la sensibilità della rotella della tavoletta</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tocco</translation>
    </message>
    <message>
        <source>Use the tablet touch</source>
        <translation>Usa le aree touch della tavoletta</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Tasti di scelta rapida per applicazione</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Tutte le applicazioni</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Modifica opzioni...</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Tasti rapidi</translation>
    </message>
    <message>
        <source>Click the keys area to set hotkey</source>
        <translation>Fai clic sull&apos;area dei tasti per impostare una scorciatoia</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configurazione salvata</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPreviewDlg</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Rotella</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tocco</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>ZLanguageItem</name>
    <message>
        <source>Use this language</source>
        <translation>Usa questa lingua</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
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
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>Il driver potrebbe non funzionare correttamente: configurare correttamente i permessi del driver.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione schermo</translation>
    </message>
</context>
<context>
    <name>ZMappingOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Screen Identify</source>
        <translation>Identifica schermi</translation>
    </message>
    <message>
        <source>Detect and identify screens</source>
        <translation>Rileva e identifica gli schermi</translation>
    </message>
    <message>
        <source>Adjust screen color</source>
        <translation>Regola il colore dello schermo</translation>
    </message>
    <message>
        <source>The target screen is not supported</source>
        <translation>Lo schermo di destinazione non è supportato</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura colore</translation>
    </message>
</context>
<context>
    <name>ZMappingPanel</name>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Full Tablet</source>
        <translation>Tavoletta intera</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configurazione salvata</translation>
    </message>
    <message>
        <source>Calibration cancelled</source>
        <translation>Calibrazione annullata</translation>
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
        <translation>Tavoletta grafica ORLIX</translation>
    </message>
    <message>
        <source>No available device detected, please check if the device USB cable is connected.</source>
        <translation>Nessun dispositivo disponibile rilevato. Verificare che il cavo USB del dispositivo sia collegato.</translation>
    </message>
</context>
<context>
    <name>ZPenOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Tasti di scelta rapida per applicazione</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Curva di pressione</translation>
    </message>
    <message>
        <source>Use the pressure curve panel</source>
        <translation>Usa il pannello della curva di pressione</translation>
    </message>
    <message>
        <source>FPS Game Support</source>
        <translation>Supporto giochi FPS</translation>
    </message>
    <message>
        <source>Only available in mouse mode on Windows</source>
        <translation>Disponibile solo in modalità mouse su Windows</translation>
    </message>
</context>
<context>
    <name>ZPenPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Tasti di scelta rapida per applicazione</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Tutte le applicazioni</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Modifica opzioni...</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Curva di pressione</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Morbida</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Rigida</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Modalità mouse</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Windows Ink</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Velocità di movimento</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>[ Lower Button ]</source>
        <translation>[ Pulsante inferiore ]</translation>
    </message>
    <message>
        <source>[ Upper Button ]</source>
        <translation>[ Pulsante superiore ]</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configurazione salvata</translation>
    </message>
    <message>
        <source>Disable pen pressure</source>
        <translation>Disattiva la pressione della penna</translation>
    </message>
    <message>
        <source>Disable pen click</source>
        <translation>Disattiva il clic della penna</translation>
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
        <translation>Descrizione personalizzata</translation>
    </message>
</context>
<context>
    <name>ZRichItem</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>ZRichList</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>ZScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Adjust your pen grip and use the pen tip (not the cursor arrow) to click on the mark points</source>
        <translation>Impugna la penna come di consueto e tocca i punti indicati con la punta della penna (non con la freccia del cursore)</translation>
    </message>
    <message>
        <source>Calibration cancelled: taps too far from the marks</source>
        <translation>Calibrazione annullata: tocchi troppo lontani dai segni</translation>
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
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Pen Feature</source>
        <translation>Funzioni della penna</translation>
    </message>
    <message>
        <source>Tablet Feature</source>
        <translation>Funzioni della tavoletta</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>Backup e ripristino</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Pen tilt data</source>
        <translation>Dati di inclinazione della penna</translation>
    </message>
    <message>
        <source>When enabled, output pen tilt Angle data</source>
        <translation>Se attivo, vengono trasmessi i dati dell&apos;angolo di inclinazione della penna</translation>
    </message>
    <message>
        <source>Tablet auto rotation</source>
        <translation>Rotazione automatica della tavoletta</translation>
    </message>
    <message>
        <source>Tablet follows the OS screen orientation</source>
        <translation>La tavoletta segue l&apos;orientamento dello schermo del sistema</translation>
    </message>
    <message>
        <source>Hotkey description</source>
        <translation>Descrizione dei tasti</translation>
    </message>
    <message>
        <source>Switch of hotkey description</source>
        <translation>Mostra la descrizione dei tasti</translation>
    </message>
    <message>
        <source>Hotkey synchronized response</source>
        <translation>Risposta sincronizzata dei tasti</translation>
    </message>
    <message>
        <source>Syncs with user key actions</source>
        <translation>Segue la pressione e il rilascio del tasto</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>Backup current settings</source>
        <translation>Esegui il backup delle impostazioni correnti</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>Restore current settings</source>
        <translation>Ripristina le impostazioni</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset to default settings</source>
        <translation>Ripristina le impostazioni predefinite</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Check the current data status of the tablet</source>
        <translation>Controlla lo stato attuale dei dati della tavoletta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Esportazione delle impostazioni completata</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>Nessuna impostazione esportata, salvale prima</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Esportazione delle impostazioni interrotta</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Importazione delle impostazioni completata</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Importazione delle impostazioni interrotta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Tutte le impostazioni verranno ripristinate ai valori predefiniti. Continuare?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Settings import abort, the settings are now partly imported</source>
        <translation>Importazione delle impostazioni interrotta, le impostazioni sono ora importate solo in parte</translation>
    </message>
    <message>
        <source>The last settings import did not finish; your previous settings were kept</source>
        <translation>L&apos;ultima importazione delle impostazioni non è stata completata; le impostazioni precedenti sono state mantenute</translation>
    </message>
    <message>
        <source>These settings files were left out:</source>
        <translation>Questi file di impostazioni non sono stati esportati:</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiato</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>larger than 1 MiB</source>
        <translation>più grande di 1 MiB</translation>
    </message>
    <message>
        <source>unusable file name</source>
        <translation>nome di file non utilizzabile</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays</source>
        <translation>%1 è stato salvato dopo quell&apos;importazione e rimane</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays; the file from before the import is kept as %2</source>
        <translation>%1 è stato salvato dopo quell&apos;importazione e rimane; il file precedente all&apos;importazione è conservato come %2</translation>
    </message>
    <message>
        <source>The last settings import did not finish; the settings files below may have been saved since, so they were kept as they are</source>
        <translation>L&apos;ultima importazione delle impostazioni non è stata completata; i file di impostazioni seguenti potrebbero essere stati salvati dopo, quindi sono stati mantenuti così come sono</translation>
    </message>
    <message>
        <source>%1 was removed after that import and stays removed; the file from before the import is kept as %2</source>
        <translation>%1 è stato rimosso dopo quell&apos;importazione e resta rimosso; il file precedente all&apos;importazione è conservato come %2</translation>
    </message>
    <message>
        <source>%1 was kept; the import had added it</source>
        <translation>%1 è stato mantenuto; l&apos;importazione lo aveva aggiunto</translation>
    </message>
    <message>
        <source>%1 was kept; the file from before the import is kept as %2</source>
        <translation>%1 è stato mantenuto; il file precedente all&apos;importazione è conservato come %2</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was before the import: %2</source>
        <translation>Non è stato possibile riportare %1 com&apos;era prima dell&apos;importazione: %2</translation>
    </message>
    <message>
        <source>The settings were not imported: the earlier import that %1 records could not be undone. Close the programs that use the settings files, then import again</source>
        <translation>Le impostazioni non sono state importate: l&apos;importazione precedente registrata in %1 non è stata annullata. Chiudere i programmi che usano i file di impostazioni, quindi importare di nuovo</translation>
    </message>
    <message>
        <source>%1 is from before an earlier import and is in the way: move it elsewhere, then import again</source>
        <translation>%1 risale a prima di un&apos;importazione precedente ed è d&apos;intralcio: spostarlo altrove, quindi importare di nuovo</translation>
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
        <translation>Avvia in modalità silenziosa.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppLogic</name>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
</context>
<context>
    <name>EditTarget</name>
    <message>
        <source>The tablet changed: the edit was not applied</source>
        <translation>Das Tablett wurde gewechselt: Die Änderung wurde nicht übernommen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orlix Pen Tablet</source>
        <translation>Orlix Stifttablett</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Tablett-Treiber</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Hand-Werkzeug</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Mausrad nach oben</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Mausrad nach unten</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Stift/Radierer</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Browser: Zurück</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Browser: Vorwärts</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Browser: Aktualisieren</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Browser: Startseite</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Lautstärke -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Lautstärke +</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Bildschirm wechseln</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Benutzerdefiniertes Werkzeug</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Drehregler-Aktion wechseln</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Linker Doppelklick</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Strg + Mausrad nach oben</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Strg + Mausrad nach unten</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nicht definiert</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>The tablet settings could not be saved.</source>
        <translation>Die Tableteinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The general settings could not be saved.</source>
        <translation>Die allgemeinen Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The application settings could not be saved.</source>
        <translation>Die Programmeinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 could not be read and was kept as %2.</source>
        <translation>%1 war nicht lesbar und wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 would be larger than %2, the largest settings file that can be read.</source>
        <translation>%1 wäre größer als %2, die größte Einstellungsdatei, die gelesen werden kann.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>Einstellungsdateien</translation>
    </message>
    <message>
        <source>%1 could not be read, and %2 copies of it are kept already in %3: move them elsewhere to save it again.</source>
        <translation>%1 war nicht lesbar, und %2 Kopien davon werden bereits in %3 aufbewahrt: Verschieben Sie sie an einen anderen Ort, um wieder speichern zu können.</translation>
    </message>
</context>
<context>
    <name>ZActionSelectDlg</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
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
        <translation>Textmodus</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Application Path</source>
        <translation>Programmpfad</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Do not perform any action</source>
        <translation>Keine Aktion ausführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Enter a shortcut key (e.g., Ctrl+Z):</source>
        <translation>Tastenkombination eingeben (z. B. Ctrl+Z):</translation>
    </message>
    <message>
        <source>Only English characters or symbols are accepted.</source>
        <translation>Nur englische Buchstaben und Symbole werden angenommen.</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Linker Doppelklick</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Mausrad nach oben</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Mausrad nach unten</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Strg + Mausrad nach oben</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Strg + Mausrad nach unten</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Bildschirm wechseln</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Stift/Radierer</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Benutzerdefiniertes Werkzeug</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Drehregler-Aktion wechseln</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Browser: Zurück</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Browser: Vorwärts</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Browser: Aktualisieren</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Browser: Startseite</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Lautstärke -</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Lautstärke +</translation>
    </message>
    <message>
        <source>This text would make a settings file larger than %1, the largest that can be read.</source>
        <translation>Dieser Text würde eine Einstellungsdatei größer als %1 machen, die größte, die gelesen werden kann.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>ZAppSelectDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>Ausgewählte Anwendungen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Laufende Anwendungen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
</context>
<context>
    <name>ZDDCControlDlg</name>
    <message>
        <source>Display color temperature</source>
        <translation>Farbtemperatur des Bildschirms</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Farbtemperatur</translation>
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
        <translation>Eigene</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>RGB-Verstärkung</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>Grafikadapter/Anschluss wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The monitor did not store the settings.</source>
        <translation>Der Monitor hat die Einstellungen nicht gespeichert.</translation>
    </message>
    <message>
        <source>The monitor did not take back its previous settings.</source>
        <translation>Der Monitor hat seine vorherigen Einstellungen nicht wieder übernommen.</translation>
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
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ZDialActionDlg</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
</context>
<context>
    <name>ZHelpPanel</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help List</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Neue Version herunterladen</translation>
    </message>
    <message>
        <source>No pressure sensitivity on the tablet?</source>
        <translation>Das Tablett erkennt keinen Druck?</translation>
    </message>
    <message>
        <source>Go to Help Page</source>
        <translation>Zur Hilfeseite</translation>
    </message>
    <message>
        <source>Other questions?</source>
        <translation>Andere Fragen?</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Go to the Current Device&apos;s Instruction Manual Page</source>
        <translation>Zur Anleitung des aktuellen Geräts</translation>
    </message>
    <message>
        <source>More Content</source>
        <translation>Weitere Inhalte</translation>
    </message>
    <message>
        <source>Go to the New Content Page</source>
        <translation>Zur Seite mit neuen Inhalten</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ZHotkeyOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Tastenkürzel für eine Anwendung</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Use the tablet keys </source>
        <translation>Die Tasten des Tabletts verwenden</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Drehrad</translation>
    </message>
    <message>
        <source>Use the tablet dial</source>
        <translation>Das Drehrad des Tabletts verwenden</translation>
    </message>
    <message>
        <source>Dial Sensitivity</source>
        <translation>Empfindlichkeit des Drehrads</translation>
    </message>
    <message>
        <source>Adjust Sensitivity of the Dial on the Tablet</source>
        <translation>Die Empfindlichkeit des Drehrads am Tablett anpassen</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>Use the tablet touch</source>
        <translation>Die Touch-Bereiche des Tabletts verwenden</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Tastenkürzel für eine Anwendung</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Alle Anwendungen</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Optionen bearbeiten...</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Click the keys area to set hotkey</source>
        <translation>Klicken Sie auf eine Taste, um sie zu belegen</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPreviewDlg</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Drehrad</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>Hotkey Preview</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>ZLanguageItem</name>
    <message>
        <source>Use this language</source>
        <translation>Diese Sprache verwenden</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>Der Treiber funktioniert möglicherweise nicht richtig. Richten Sie die Berechtigungen des Treibers korrekt ein.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
</context>
<context>
    <name>ZMappingOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Screen Identify</source>
        <translation>Bildschirme erkennen</translation>
    </message>
    <message>
        <source>Detect and identify screens</source>
        <translation>Bildschirme erkennen und nummerieren</translation>
    </message>
    <message>
        <source>Adjust screen color</source>
        <translation>Bildschirmfarbe anpassen</translation>
    </message>
    <message>
        <source>The target screen is not supported</source>
        <translation>Der Zielbildschirm wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
</context>
<context>
    <name>ZMappingPanel</name>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Full Tablet</source>
        <translation>Ganzes Tablett</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>Calibration cancelled</source>
        <translation>Kalibrierung abgebrochen</translation>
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
        <translation>ORLIX Stifttablett</translation>
    </message>
    <message>
        <source>No available device detected, please check if the device USB cable is connected.</source>
        <translation>Kein verfügbares Gerät erkannt. Bitte prüfen Sie, ob das USB-Kabel des Geräts angeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>ZPenOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Tastenkürzel für eine Anwendung</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Druckkurve</translation>
    </message>
    <message>
        <source>Use the pressure curve panel</source>
        <translation>Die Druckkurve verwenden</translation>
    </message>
    <message>
        <source>FPS Game Support</source>
        <translation>Unterstützung für FPS-Spiele</translation>
    </message>
    <message>
        <source>Only available in mouse mode on Windows</source>
        <translation>Nur im Mausmodus unter Windows verfügbar</translation>
    </message>
</context>
<context>
    <name>ZPenPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Tastenkürzel für eine Anwendung</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Alle Anwendungen</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Optionen bearbeiten...</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Druckkurve</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Mausmodus</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Windows Ink</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Bewegungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>[ Lower Button ]</source>
        <translation>[ Untere Taste ]</translation>
    </message>
    <message>
        <source>[ Upper Button ]</source>
        <translation>[ Obere Taste ]</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>Disable pen pressure</source>
        <translation>Stiftdruck deaktivieren</translation>
    </message>
    <message>
        <source>Disable pen click</source>
        <translation>Stiftklick deaktivieren</translation>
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
        <translation>Benutzerdefinierte Beschreibung</translation>
    </message>
</context>
<context>
    <name>ZRichItem</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>ZRichList</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>ZScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Adjust your pen grip and use the pen tip (not the cursor arrow) to click on the mark points</source>
        <translation>Halten Sie den Stift wie gewohnt und tippen Sie mit der Stiftspitze (nicht mit dem Mauszeiger) auf die Markierungen</translation>
    </message>
    <message>
        <source>Calibration cancelled: taps too far from the marks</source>
        <translation>Kalibrierung abgebrochen: zu weit neben den Markierungen getippt</translation>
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
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Pen Feature</source>
        <translation>Stiftfunktionen</translation>
    </message>
    <message>
        <source>Tablet Feature</source>
        <translation>Tablettfunktionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Pen tilt data</source>
        <translation>Stiftneigungsdaten</translation>
    </message>
    <message>
        <source>When enabled, output pen tilt Angle data</source>
        <translation>Wenn aktiviert, werden die Neigungswinkel des Stifts ausgegeben</translation>
    </message>
    <message>
        <source>Tablet auto rotation</source>
        <translation>Automatische Tablettdrehung</translation>
    </message>
    <message>
        <source>Tablet follows the OS screen orientation</source>
        <translation>Das Tablett folgt der Bildschirmausrichtung des Systems</translation>
    </message>
    <message>
        <source>Hotkey description</source>
        <translation>Tastenbeschreibung</translation>
    </message>
    <message>
        <source>Switch of hotkey description</source>
        <translation>Beschreibung der Tastenbelegung anzeigen</translation>
    </message>
    <message>
        <source>Hotkey synchronized response</source>
        <translation>Synchrone Tastenreaktion</translation>
    </message>
    <message>
        <source>Syncs with user key actions</source>
        <translation>Folgt dem Drücken und Loslassen der Taste</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Backup current settings</source>
        <translation>Aktuelle Einstellungen sichern</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Restore current settings</source>
        <translation>Einstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset to default settings</source>
        <translation>Auf die Standardeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Check the current data status of the tablet</source>
        <translation>Den aktuellen Datenstatus des Tabletts prüfen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Export der Einstellungen abgeschlossen</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>Es wurden keine Einstellungen exportiert, bitte speichern Sie sie zuerst</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Export der Einstellungen abgebrochen</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Import der Einstellungen abgeschlossen</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Import der Einstellungen abgebrochen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Alle Einstellungen werden auf die Standardwerte zurückgesetzt. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Settings import abort, the settings are now partly imported</source>
        <translation>Import der Einstellungen abgebrochen, die Einstellungen sind nun nur teilweise importiert</translation>
    </message>
    <message>
        <source>The last settings import did not finish; your previous settings were kept</source>
        <translation>Der letzte Import der Einstellungen wurde nicht abgeschlossen; Ihre bisherigen Einstellungen wurden beibehalten</translation>
    </message>
    <message>
        <source>These settings files were left out:</source>
        <translation>Diese Einstellungsdateien wurden nicht exportiert:</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>larger than 1 MiB</source>
        <translation>größer als 1 MiB</translation>
    </message>
    <message>
        <source>unusable file name</source>
        <translation>unbrauchbarer Dateiname</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays</source>
        <translation>%1 wurde nach diesem Import gespeichert und bleibt erhalten</translation>
    </message>
    <message>
        <source>%1 was saved after that import and stays; the file from before the import is kept as %2</source>
        <translation>%1 wurde nach diesem Import gespeichert und bleibt erhalten; die Datei von vor dem Import wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>The last settings import did not finish; the settings files below may have been saved since, so they were kept as they are</source>
        <translation>Der letzte Import der Einstellungen wurde nicht abgeschlossen; die folgenden Einstellungsdateien wurden danach möglicherweise gespeichert und bleiben daher unverändert</translation>
    </message>
    <message>
        <source>%1 was removed after that import and stays removed; the file from before the import is kept as %2</source>
        <translation>%1 wurde nach diesem Import entfernt und bleibt entfernt; die Datei von vor dem Import wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>%1 was kept; the import had added it</source>
        <translation>%1 bleibt erhalten; der Import hatte die Datei hinzugefügt</translation>
    </message>
    <message>
        <source>%1 was kept; the file from before the import is kept as %2</source>
        <translation>%1 bleibt erhalten; die Datei von vor dem Import wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was before the import: %2</source>
        <translation>%1 konnte nicht in den Zustand vor dem Import zurückversetzt werden: %2</translation>
    </message>
    <message>
        <source>The settings were not imported: the earlier import that %1 records could not be undone. Close the programs that use the settings files, then import again</source>
        <translation>Die Einstellungen wurden nicht importiert: Der frühere Import, den %1 verzeichnet, konnte nicht rückgängig gemacht werden. Schließen Sie die Programme, die die Einstellungsdateien verwenden, und importieren Sie dann erneut</translation>
    </message>
    <message>
        <source>%1 is from before an earlier import and is in the way: move it elsewhere, then import again</source>
        <translation>%1 stammt von vor einem früheren Import und steht im Weg: Verschieben Sie die Datei an einen anderen Ort und importieren Sie dann erneut</translation>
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
        <translation>Im stillen Modus starten.</translation>
    </message>
</context>
</TS>

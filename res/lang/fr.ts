<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppLogic</name>
    <message>
        <source>Pen</source>
        <translation>Stylet</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orlix Pen Tablet</source>
        <translation>Tablette à stylet Orlix</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylet</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mappage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Pilote de tablette</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Outil Main</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylet</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Stylet/Gomme</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Navigateur : précédent</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Navigateur : suivant</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navigateur : actualiser</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Navigateur : accueil</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Muet</translation>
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
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Changer d'écran</translation>
    </message>
    <message>
        <source>Custom Tool</source>
        <translation>Outil personnalisé</translation>
    </message>
    <message>
        <source>Change Dial Action</source>
        <translation>Changer l'action du cadran</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic milieu</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Double-clic gauche</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + molette vers le haut</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + molette vers le bas</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>ZAppSelectDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
</context>
<context>
    <name>ZDiagnoseDlg</name>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ZHotkeyPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Raccourcis propres à l'application</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Toutes les applications</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Modifier les options...</translation>
    </message>
</context>
<context>
    <name>ZLanguageItem</name>
    <message>
        <source>Use this language</source>
        <translation>Utiliser cette langue</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
</context>
<context>
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>Le pilote risque de ne pas fonctionner correctement : configurez correctement ses autorisations.</translation>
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
        <translation>Tablette à stylet ORLIX</translation>
    </message>
    <message>
        <source>No available device detected, please check if the device USB cable is connected.</source>
        <translation>Aucun appareil disponible détecté. Vérifiez que le câble USB de l'appareil est branché.</translation>
    </message>
</context>
<context>
    <name>ZPenPanel</name>
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Raccourcis propres à l'application</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Toutes les applications</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Modifier les options...</translation>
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
        <translation>Description personnalisée</translation>
    </message>
</context>
<context>
    <name>ZRichItem</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ZRichList</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>ZSettingsPanel</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Pen Feature</source>
        <translation>Fonctions du stylet</translation>
    </message>
    <message>
        <source>Tablet Feature</source>
        <translation>Fonctions de la tablette</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>Sauvegarde et restauration</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Pen tilt data</source>
        <translation>Données d'inclinaison du stylet</translation>
    </message>
    <message>
        <source>When enabled, output pen tilt Angle data</source>
        <translation>Si activé, les données d'angle d'inclinaison du stylet sont transmises</translation>
    </message>
    <message>
        <source>Tablet auto rotation</source>
        <translation>Rotation automatique de la tablette</translation>
    </message>
    <message>
        <source>Tablet follows the OS screen orientation</source>
        <translation>La tablette suit l'orientation de l'écran du système</translation>
    </message>
    <message>
        <source>Hotkey description</source>
        <translation>Description des raccourcis</translation>
    </message>
    <message>
        <source>Switch of hotkey description</source>
        <translation>Afficher la description des raccourcis</translation>
    </message>
    <message>
        <source>Hotkey synchronized response</source>
        <translation>Réponse synchronisée des raccourcis</translation>
    </message>
    <message>
        <source>Syncs with user key actions</source>
        <translation>Suit l'appui et le relâchement de la touche</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <source>Backup current settings</source>
        <translation>Sauvegarder les paramètres actuels</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importer les paramètres</translation>
    </message>
    <message>
        <source>Restore current settings</source>
        <translation>Restaurer les paramètres</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset to default settings</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Check the current data status of the tablet</source>
        <translation>Vérifier l'état actuel des données de la tablette</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Exportation des paramètres terminée</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>Aucun paramètre n'a été exporté, veuillez d'abord les enregistrer</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Exportation des paramètres interrompue</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Importation des paramètres terminée</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Importation des paramètres interrompue</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Tous les paramètres vont être réinitialisés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Exécuter en mode silencieux.</translation>
    </message>
</context>
</TS>

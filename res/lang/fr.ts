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
    <name>ZActionSelectDlg</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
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
        <translation>Mode texte</translation>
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
        <source>Application Path</source>
        <translation>Chemin de l'application</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Do not perform any action</source>
        <translation>N'effectuer aucune action</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Enter a shortcut key (e.g., Ctrl+Z):</source>
        <translation>Saisissez un raccourci clavier (par ex. Ctrl+Z) :</translation>
    </message>
    <message>
        <source>Only English characters or symbols are accepted.</source>
        <translation>Seuls les caractères et symboles anglais sont acceptés.</translation>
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
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Double-clic gauche</translation>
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
        <source>Ctrl + Wheel Up</source>
        <translation>Ctrl + molette vers le haut</translation>
    </message>
    <message>
        <source>Ctrl + Wheel Down</source>
        <translation>Ctrl + molette vers le bas</translation>
    </message>
    <message>
        <source>Switch Monitor</source>
        <translation>Changer d'écran</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Stylet/Gomme</translation>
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
    <name>ZDDCControlDlg</name>
    <message>
        <source>Display color temperature</source>
        <translation>Température de couleur de l'écran</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosité</translation>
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
        <translation>Température de couleur</translation>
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
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>Gain RVB</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>Adaptateur ou port d'affichage non pris en charge</translation>
    </message>
</context>
<context>
    <name>ZHotkeyOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Plus d'options</translation>
    </message>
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
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Raccourcis propres à l'application</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Use the tablet keys </source>
        <translation>Utiliser les touches de la tablette</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Use the tablet dial</source>
        <translation>Utiliser la molette de la tablette</translation>
    </message>
    <message>
        <source>Dial Sensitivity</source>
        <translation>Sensibilité de la molette</translation>
    </message>
    <message>
        <source>Adjust Sensitivity of the Dial on the Tablet</source>
        <translation>Régler la sensibilité de la molette de la tablette</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tactile</translation>
    </message>
    <message>
        <source>Use the tablet touch</source>
        <translation>Utiliser les zones tactiles de la tablette</translation>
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
    <name>ZMacAccessibilityBanner</name>
    <message>
        <source>The driver may not function properly, and you need to correctly configure the driver permissions.</source>
        <translation>Le pilote risque de ne pas fonctionner correctement : configurez correctement ses autorisations.</translation>
    </message>
</context>
<context>
    <name>ZMappingOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Plus d'options</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Screen Identify</source>
        <translation>Identifier les écrans</translation>
    </message>
    <message>
        <source>Detect and identify screens</source>
        <translation>Détecter et identifier les écrans</translation>
    </message>
    <message>
        <source>Adjust screen color</source>
        <translation>Régler la couleur de l'écran</translation>
    </message>
    <message>
        <source>The target screen is not supported</source>
        <translation>L'écran cible n'est pas pris en charge</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Température de couleur</translation>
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
    <name>ZPenOptionDlg</name>
    <message>
        <source>More Options</source>
        <translation>Plus d'options</translation>
    </message>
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
    <message>
        <source>Hotkey specifies the application</source>
        <translation>Raccourcis propres à l'application</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Courbe de pression</translation>
    </message>
    <message>
        <source>Use the pressure curve panel</source>
        <translation>Utiliser le panneau de la courbe de pression</translation>
    </message>
    <message>
        <source>FPS Game Support</source>
        <translation>Prise en charge des jeux FPS</translation>
    </message>
    <message>
        <source>Only available in mouse mode on Windows</source>
        <translation>Disponible uniquement en mode souris sous Windows</translation>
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
    <message>
        <source>Pressure Curve</source>
        <translation>Courbe de pression</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Mode souris</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Windows Ink</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Vitesse de déplacement</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d'options</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>[ Lower Button ]</source>
        <translation>[ Bouton inférieur ]</translation>
    </message>
    <message>
        <source>[ Upper Button ]</source>
        <translation>[ Bouton supérieur ]</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuration enregistrée</translation>
    </message>
    <message>
        <source>Disable pen pressure</source>
        <translation>Désactiver la pression du stylet</translation>
    </message>
    <message>
        <source>Disable pen click</source>
        <translation>Désactiver le clic du stylet</translation>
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
        <translation>Exécuter en mode silencieux.</translation>
    </message>
</context>
</TS>

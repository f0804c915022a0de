#pragma once
// What the pages say after a save: in one message box, which settings could not be saved and
// which unreadable settings files were kept aside (config/xmlfile.h); nothing when every file was
// written and none was kept aside. The texts are in the "SaveReport" translation context.
// GUI thread only.

class QWidget;

// `unsaved`: the UnsavedSettingsFile flags of the save (config/configurefile.h). True when every
// file was written, so the page may say "Configuration saved".
bool reportSave(QWidget *page, unsigned unsaved);

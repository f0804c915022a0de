#pragma once
// Mix-in of the pages that show and edit the current configuration (config/tabletconfigure.h).
// The main window reloads a page after a device switch; a page commits each edit at once,
// except while it reloads itself.

class UIConfigure
{
public:
    // What a commit runs to hand the current configuration to the input core. The main window
    // installs it once at start-up; without one a commit reaches nothing.
    using ApplyHandler = void (*)();
    static void setApplyHandler(ApplyHandler handler);

    UIConfigure() = default;
    UIConfigure(const UIConfigure &) = delete;
    UIConfigure &operator=(const UIConfigure &) = delete;
    virtual ~UIConfigure();

    // Fills the page from the current configuration. An implementation holds an UpdatingGuard
    // for its whole length.
    virtual void reloadFromConfiguration() = 0;
    // Hands the page's edits to the input core. Does nothing by default.
    virtual void commitConfiguration();

    // True while a reload runs.
    bool isUpdating() const { return updating; }

protected:
    // Marks a reload for its scope, so that the change signals the reload raises commit nothing.
    // Every return path restores the state found at construction, so guards nest.
    class UpdatingGuard
    {
    public:
        explicit UpdatingGuard(UIConfigure &page) : page(page), previous(page.updating) { page.updating = true; }
        ~UpdatingGuard() { page.updating = previous; }
        UpdatingGuard(const UpdatingGuard &) = delete;
        UpdatingGuard &operator=(const UpdatingGuard &) = delete;

    private:
        UIConfigure &page;
        const bool previous;
    };

    // Runs the installed handler unless a reload runs; returns whether it ran.
    bool applyToInputCore();

private:
    bool updating = false;
};

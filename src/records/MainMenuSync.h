#pragma once

namespace quandrelo {

// What loading the settings asks of the main window's menus: bring every
// check mark into line with the options just read. The size marks are the
// rules' own (Game::ApplySizeOption).
class MainMenuSync {
public:
    virtual ~MainMenuSync() = default;
    // Marks "&All Sound", "&Special Sounds Only" or "&None" from SoundMode (none for another value).
    virtual void SyncSoundMenu() = 0;
    // Marks the Blocks entry whose index equals BlockTypes.
    virtual void SyncBlockTypesMenu() = 0;
    virtual void SetAnimateChecked(bool checked) = 0;
    virtual void SetCompeteChecked(bool checked) = 0;
};

}  // namespace quandrelo

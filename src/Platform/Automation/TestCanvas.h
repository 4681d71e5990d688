#pragma once

namespace Platform::Ui {
class Canvas;
}

namespace Platform::Automation {

// The canvas the program shows until the game draws its own (and with --test-canvas): a title, a 7 x 9
// board of item art, and controls whose effects scripts can check:
//   Canvas/TapButton        a button; each tap counts up Canvas/Counter ("Taps: N")
//   Canvas/SoundToggle      a toggle; Canvas/SoundLabel shows "Sound on" / "Sound off"
//   Canvas/Volume           a slider from 0 to 10 in whole steps; Canvas/VolumeLabel shows "Volume N"
//   Canvas/Name             an input field; Canvas/Greeting shows "Hello, NAME" on submit
//   Canvas/Board/Cell_R_C   the board's cells (R, C from 0), each with an Item image
class TestCanvas {
public:
    static Ui::Canvas& Build();
};

}  // namespace Platform::Automation

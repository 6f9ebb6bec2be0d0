#pragma once

namespace marivo::ui {

class Thf1_f;
class Tgw1_f;
class Tgw1e_f;
class Tfp1_f;
class Tfp1e_f;
class Tkr1_f;
class Tkr1e_f;
class Tmc1_f;
class Tmc1e_f;
class Tbs1_f;
class Tbs1e_f;

// The windows of the program, created in their fixed order and living until the end: the
// seven of the design, then the mix check's two and the blending station's two.
class Program {
public:
    // Immediately: all seven windows exist when the constructor returns.
    // AfterFirstPaint: the main window is shown at once and the six hidden calculator windows
    // follow as soon as it has been painted, so the user sees the program sooner. Until then
    // their pointers are null and the menu does nothing, as before the first activation.
    enum class Calculators { Immediately, AfterFirstPaint };

    explicit Program(Calculators when = Calculators::Immediately);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool calculatorsCreated() const { return bs1e_f != nullptr; }

    Thf1_f* hf1_f = nullptr;
    Tgw1_f* gw1_f = nullptr;
    Tfp1_f* fp1_f = nullptr;
    Tkr1_f* kr1_f = nullptr;
    Tfp1e_f* fp1e_f = nullptr;
    Tgw1e_f* gw1e_f = nullptr;
    Tkr1e_f* kr1e_f = nullptr;
    Tmc1_f* mc1_f = nullptr;
    Tmc1e_f* mc1e_f = nullptr;
    Tbs1_f* bs1_f = nullptr;
    Tbs1e_f* bs1e_f = nullptr;

private:
    void CreateCalculators();
};

} // namespace marivo::ui

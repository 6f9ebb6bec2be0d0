#pragma once

#include <memory>

namespace marivo::ui {

class Thf1_f;
class Tgw1_f;
class Tgw1e_f;
class Tfp1_f;
class Tfp1e_f;
class Tkr1_f;
class Tkr1e_f;

// The seven windows of the program, created in their fixed order and living until the end.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Thf1_f* hf1_f;
    Tgw1_f* gw1_f;
    Tfp1_f* fp1_f;
    Tkr1_f* kr1_f;
    Tfp1e_f* fp1e_f;
    Tgw1e_f* gw1e_f;
    Tkr1e_f* kr1e_f;
};

} // namespace marivo::ui

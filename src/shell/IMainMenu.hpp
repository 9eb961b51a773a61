#pragma once
// Marks the main menu; the screen manager creates it under this type.
namespace pimo {

class IMainMenu {
public:
    virtual ~IMainMenu() = default;
};

}  // namespace pimo

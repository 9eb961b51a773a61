#pragma once
// The run controller as the helmet pickup sees it.
namespace pimo {

class IHelmPowerUp {
public:
    virtual ~IHelmPowerUp() = default;
    // Starts the helmet: one crash absorbed for a while.
    virtual void OnPowerUpHelm() = 0;
    virtual bool IsHelmActive() const = 0;
};

}  // namespace pimo

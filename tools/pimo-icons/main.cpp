// pimo-icons: paints the picture of a sprite pack of item icons.
//
//   pimo-icons <pack-resource> <out.png>
//       Reads the pack (e.g. "Images/Packed/ui_icons") and paints each sprite's
//       rect with the item icon of its name (`ItemIcons::Of`), on a transparent
//       picture just big enough for every rect. The build runs it into its art
//       folder, where the game finds the pack's texture by name.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "platform/presenter/DrawTarget.hpp"
#include "platform/presenter/PngFile.hpp"
#include "platform/presenter/ShapePainter.hpp"
#include "platform/ui/SpritePack.hpp"
#include "shell/ItemIcons.hpp"

int main(int argc, char** argv) {
    using namespace pimo;
    if (argc != 3) {
        std::cerr << "usage: pimo-icons <pack-resource> <out.png>\n";
        return 2;
    }
    const platform::SpritePack pack = platform::SpritePack::Load(argv[1]);
    if (pack.empty()) {
        std::cerr << "pimo-icons: no sprites in " << argv[1] << "\n";
        return 1;
    }
    int width = 1;
    int height = 1;
    for (const auto& sprite : pack.sprites()) {
        width = std::max(width, static_cast<int>(std::ceil(sprite->rect.xMax())));
        height = std::max(height, static_cast<int>(std::ceil(sprite->rect.yMax())));
    }
    std::unique_ptr<platform::DrawTarget> target = platform::DrawTarget::CreateOffscreen(width, height);
    if (!target) return 1;
    SDL_SetRenderDrawBlendMode(target->renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target->renderer(), 0, 0, 0, 0);
    SDL_RenderClear(target->renderer());
    platform::ShapePainter painter(target->renderer());
    platform::ShapePainter::Frame frame;
    frame.height = static_cast<float>(height);
    painter.Begin(frame);
    int unknown = 0;
    for (const auto& sprite : pack.sprites()) {
        const ItemIcon icon = ItemIcons::Of(sprite->name);
        if (!icon.known) {
            std::cerr << "pimo-icons: no item icon for \"" << sprite->name << "\"\n";
            ++unknown;
            continue;
        }
        // A small margin keeps the soft edge inside the sprite's rect.
        const platform::UiRect r = sprite->rect;
        const float margin = 0.06f * std::min(r.width, r.height);
        painter.Icon(icon.shape, {r.x + margin, r.y + margin, r.width - 2 * margin, r.height - 2 * margin}, icon.color);
    }
    painter.Flush();
    const std::optional<platform::PixelImage> picture = target->ReadPixels();
    if (!picture || !platform::PngFile::Write(argv[2], *picture)) return 1;
    std::cout << argv[2] << ": " << pack.size() - unknown << " icons\n";
    return unknown == 0 ? 0 : 1;
}

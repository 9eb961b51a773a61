// pimo-bundle: packs content folders into bundles for the content server.
//
//   pimo-bundle pack <folder> <out-dir> [--name NAME] [--manifest-bundle NAME]
//       Packs every file below <folder> into <out-dir>/<NAME> (default: the
//       folder's name in lower case) and records its hash in
//       <out-dir>/manifest.json. With --manifest-bundle, also writes the bundle
//       NAME holding the updated manifest as "AssetBundleManifest".
//   pimo-bundle build <spec-file> <out-dir>
//       Packs every bundle a spec names (see BundleSpec) into <out-dir>, with
//       its manifest.json and manifest bundle: a folder for the content server.
//   pimo-bundle list <bundle-file>
//       Prints the bundle's name, hash and entries.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/BundlePacker.hpp"
#include "platform/bundles/BundleSpec.hpp"
#include "platform/bundles/Hash128.hpp"

namespace {

using namespace pimo::platform;

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: pimo-bundle pack <folder> <out-dir> [--name NAME] [--manifest-bundle NAME]\n"
                 "       pimo-bundle build <spec-file> <out-dir>\n"
                 "       pimo-bundle list <bundle-file>\n";
    return kUsage;
}

void Print(const PackedBundle& packed) {
    std::cout << "packed " << packed.name << " " << packed.hash.ToString() << " (" << packed.entryCount << " entries, "
              << packed.byteCount << " bytes) -> " << packed.file.string() << "\n";
}

int Pack(const std::vector<std::string_view>& args) {
    std::vector<std::string_view> positional;
    std::string name;
    std::optional<std::string> manifestBundle;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--name" || args[i] == "--manifest-bundle") {
            if (i + 1 >= args.size()) return Usage();
            const std::string value(args[i + 1]);
            if (args[i] == "--name") name = value;
            else manifestBundle = value;
            ++i;
        } else if (args[i].starts_with("--")) {
            return Usage();
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return Usage();
    const std::filesystem::path folder(positional[0]);
    const std::filesystem::path outDir(positional[1]);
    if (manifestBundle && !name.empty() && *manifestBundle == name) {
        std::cerr << "pimo-bundle: the manifest bundle cannot share the name \"" << name << "\"\n";
        return kFailed;
    }

    const std::optional<PackedBundle> packed = BundlePacker::PackInto(folder, outDir, name);
    if (!packed) return kFailed;
    Print(*packed);
    if (manifestBundle) {
        const std::optional<PackedBundle> manifest = BundlePacker::WriteManifestBundle(outDir, *manifestBundle);
        if (!manifest) return kFailed;
        Print(*manifest);
    }
    return kOk;
}

int Build(const std::vector<std::string_view>& args) {
    if (args.size() != 2) return Usage();
    const std::optional<BundleSpec> spec = BundleSpec::Load(std::filesystem::path(args[0]));
    if (!spec) return kFailed;
    const auto packed = spec->Build(std::filesystem::path(args[1]));
    if (!packed) return kFailed;
    for (const PackedBundle& bundle : *packed) Print(bundle);
    return kOk;
}

int List(const std::vector<std::string_view>& args) {
    if (args.size() != 1) return Usage();
    const std::unique_ptr<AssetBundle> bundle = AssetBundle::FromFile(std::filesystem::path(args[0]));
    if (!bundle) return kFailed;
    std::cout << bundle->name() << " " << Hash128::Of(bundle->data()).ToString() << "\n";
    for (const std::string& path : bundle->GetAllAssetNames())
        std::cout << "  " << path << " (" << bundle->View(path)->size() << " bytes)\n";
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    if (command == "pack") return Pack(args);
    if (command == "build") return Build(args);
    if (command == "list") return List(args);
    return Usage();
}

/*
 * Turns authored scene children into chunk definitions and definitions back into scene objects.
 * GenerateData reads the holders and the editor's fields into a new definition; LoadData places
 * templates under the same holders and restores the fields, so a change to one usually needs a
 * change to the other. Neighbouring chunks go one chunk length away under a preview holder that
 * GenerateData does not read. The loaders add to what is already there, so ShowEditor clears with
 * DestroyAll before it loads.
 */
#include "track/CourseEditor.hpp"

#include <cmath>

#include "core/PimoDebugger.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "track/ChunkSceneObject.hpp"
#include "track/ResourceName.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector3;

namespace {

std::string WithoutClone(std::string_view name) {
    std::string out(name);
    // Repeats because a copy of a copy carries several marks: "Crate(Clone)(Clone)" gives "Crate".
    // Each pass removes the 7 characters of one mark, so the loop ends.
    for (std::size_t at; (at = out.find("(Clone)")) != std::string::npos;) out.erase(at, 7);
    return out;
}

// Looks only for both brackets and not at what they enclose, so "Arch (Tall)" counts as having a
// counter too.
bool HasCounter(const std::string& name) {
    return name.find('(') != std::string::npos && name.find(')') != std::string::npos;
}

// Negative zeros (from reading angles back) written as plain zeros.
Vector3 Clean(const Vector3& v) { return v + Vector3(0.0f); }

// The absolute value is needed because q and -q are the same rotation. For a unit quaternion w is
// the cosine of half the angle, so turns below roughly 0.16 degrees count as none.
bool IsIdentity(const platform::Quaternion& q) {
    return std::abs(std::abs(q.w) - 1.0f) < 1e-6f;
}

}  // namespace

void CourseEditor::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(obstacleHolder);
    map.RemapInPlace(propsHolder);
    map.RemapInPlace(itemHolder);
    map.RemapInPlace(chunkHolder);
    map.RemapInPlace(tempHolder);
}

// Creates only the holders that are missing, so repeated calls add no duplicates. The loaders call
// it first because they dereference the holders without a check.
void CourseEditor::EnsureHolders() {
    auto ensure = [this](GameObject*& holder, const char* name) {
        if (!holder) holder = &gameObject().AddChild(name);
    };
    ensure(obstacleHolder, "Obstacles");
    ensure(propsHolder, "Props");
    ensure(itemHolder, "Items");
    ensure(chunkHolder, "Chunk");
    ensure(tempHolder, "Preview");
}

// The cut is at the last opening bracket, so the counter may have any number of digits: "Crate
// (12)(Clone)" becomes "Crate (12)" and then "Crate".
std::string CourseEditor::ObstacleName(std::string_view objectName) {
    std::string name = WithoutClone(objectName);
    if (!HasCounter(name)) return name;
    const std::size_t open = name.rfind('(');
    // The character before the bracket, normally a blank, goes as well. With the bracket at
    // position 0, open - 1 would wrap around and return the whole name, hence the separate case.
    return open == 0 ? std::string() : name.substr(0, open - 1);
}

std::string CourseEditor::ItemName(std::string_view objectName) {
    std::string name = WithoutClone(objectName);
    if (!HasCounter(name)) return name;
    // Cuts exactly four characters, the length of a blank and a one-digit counter: "Coin (3)"
    // gives "Coin". Names of four characters or fewer give an empty string, which also keeps the
    // subtraction from wrapping.
    return name.size() <= 4 ? std::string() : name.substr(0, name.size() - 4);
}

std::vector<ObstacleData> CourseEditor::GetData(const GameObject& parent) {
    std::vector<ObstacleData> out;
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        const platform::Transform* child = parent.transform().GetChild(i);
        ObstacleData data;
        data.l.SetVector3(Clean(child->localPosition()));
        // Obstacles get their scale written in every case, unlike props, where a scale of 1 is
        // left out.
        data.s.SetVector3(child->localScale());
        data.name = ObstacleName(child->gameObject().name());
        out.push_back(std::move(data));
    }
    return out;
}

std::vector<ItemData> CourseEditor::GetItemData(const GameObject& parent) {
    std::vector<ItemData> out;
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        const platform::Transform* child = parent.transform().GetChild(i);
        ItemData data;
        data.l.SetVector3(Clean(child->localPosition()));
        data.name = ItemName(child->gameObject().name());
        out.push_back(std::move(data));
    }
    return out;
}

std::vector<PropsData> CourseEditor::GetPropsData(const GameObject& parent) {
    std::vector<PropsData> out;
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        const platform::Transform* child = parent.transform().GetChild(i);
        PropsData data;
        data.l.SetVector3(Clean(child->localPosition()));
        // Rotation and scale are written only when they differ from the neutral value; otherwise
        // the record keeps its own defaults.
        if (!IsIdentity(child->localRotation())) data.r.SetVector3(Clean(child->localEulerAngles()));
        if (child->localScale() != Vector3(1.0f)) data.s.SetVector3(child->localScale());
        data.name = ItemName(child->gameObject().name());
        out.push_back(std::move(data));
    }
    return out;
}

// A holder that does not exist leaves its list as a new definition has it. The definition's own
// name and the name of its road template come from two different fields.
GridCourseScriptable CourseEditor::GenerateData() const {
    GridCourseScriptable data;
    data.name = chunkName;
    data.chunkName = chunkResourceName;
    data.gridLength = 10;
    data.prev = prev;
    if (obstacleHolder) data.obstacles = GetData(*obstacleHolder);
    if (itemHolder) data.pickup = GetItemData(*itemHolder);
    if (propsHolder) data.props = GetPropsData(*propsHolder);
    data.SetDifficulty(difficulty);
    // The three arrays run in parallel: entry i of each belongs to the same rule, so their order
    // must match here and in LoadData.
    const std::optional<std::vector<ChunkTag>>* tags[] = {&m1Tag, &m2Tag, &m3Tag, &m4Tag};
    const std::optional<std::vector<std::string>>* names[] = {&m1Next, &m2Next, &m3Next, &m4Next};
    std::optional<NextChunkData>* rules[] = {&data.m1, &data.m2, &data.m3, &data.m4};
    for (int i = 0; i < 4; ++i) {
        // A rule is stored even when the editor has neither names nor tags for it, so all four are
        // present after the loop.
        NextChunkData rule;
        if (*names[i]) rule.n = **names[i];
        if (*tags[i])
            for (ChunkTag tag : **tags[i]) rule.t.push_back(static_cast<int>(tag));
        *rules[i] = std::move(rule);
    }
    // Dereferencing m3 depends on the loop above having filled it.
    data.m3->c = m3Stage;
    return data;
}

// Numbers outside the enumeration are kept, not rejected: 42 stays 42 when GenerateData casts it
// back.
std::vector<ChunkTag> CourseEditor::ConvertIntToTag(const std::vector<int>& tags) {
    std::vector<ChunkTag> out;
    out.reserve(tags.size());
    for (int tag : tags) out.push_back(static_cast<ChunkTag>(tag));
    return out;
}

std::string CourseEditor::GetWorldLevelName() const {
    switch (worldLevel) {
        case WorldLevel::AmbrelTown: return "AmbrelTown";
        case WorldLevel::BrackelCave: return "BrackelCave";
        case WorldLevel::Sewer: return "Sewer";
        case WorldLevel::QuillonHouse: return "QuillonHouse";
    }
    // Reached only when worldLevel holds a value outside the enumeration; LoadWorldLevel turns the
    // empty name into "no text".
    return {};
}

std::optional<std::string> CourseEditor::LoadWorldLevel() const {
    const std::string name = GetWorldLevelName();
    if (name.empty()) return std::nullopt;
    return platform::Resources::LoadText("World/" + name);
}

GameObject* CourseEditor::Place(const std::string& path, GameObject& holder, const std::string& missingMessage) {
    // Has is asked first, so Load only sees a path that is known. Callers must expect nullptr,
    // which has already been reported as a warning.
    const GameObject* prefab = platform::Prefabs::Has(path) ? platform::Prefabs::Load(path) : nullptr;
    if (!prefab) {
        PimoDebugger::PrintWarning(missingMessage);
        return nullptr;
    }
    return &gameObject().scene()->Instantiate(*prefab, &holder.transform());
}

void CourseEditor::LoadData(const GridCourseScriptable& gsc) {
    EnsureHolders();
    const std::string world = GetWorldLevelName();
    for (const ObstacleData& o : gsc.obstacles) {
        // The name becomes part of a resource path, so one that is not a plain name is skipped,
        // without a warning.
        if (!ResourceName::IsSafe(o.name)) continue;
        GameObject* copy = Place("Prefab/" + world + "/Obstacle/" + o.name, *obstacleHolder, "Object " + o.name + " not found!");
        if (!copy) continue;
        copy->transform().SetLocalPosition(o.l.Vector3());
        const Vector3 scale = o.s.Vector3();
        // Only a scale of zero on all three axes is read as "not given" and becomes 1; (0, 1, 1)
        // is applied as it stands.
        copy->transform().SetLocalScale(scale == Vector3(0.0f) ? Vector3(1.0f) : scale);
    }
    for (const PropsData& p : gsc.props) {
        if (!ResourceName::IsSafe(p.name)) continue;
        GameObject* copy = Place("Prefab/" + world + "/Props/" + p.name, *propsHolder, "Object " + p.name + " not found!");
        if (!copy) continue;
        copy->transform().SetLocalPosition(p.l.Vector3());
        copy->transform().SetEulerAngles(p.r.Vector3());
        copy->transform().SetLocalScale(p.s.Vector3());
    }
    for (const ItemData& item : gsc.pickup) {
        if (!ResourceName::IsSafe(item.name)) continue;
        // Pickups that live in a subfolder are found by the scene object's path rule.
        std::string path = "Prefab/Item/" + item.name;
        // For "DailyTaskItem" the second try is "Prefab/Item/DailyTask/DailyTaskItem". If that is
        // missing too, Place warns and the pickup is left out.
        if (!platform::Prefabs::Has(path)) path = "Prefab/Item/" + ChunkSceneObject::GetPath(item.name);
        GameObject* copy = Place(path, *itemHolder, "Not found: " + item.name);
        if (!copy) continue;
        copy->transform().SetLocalPosition(item.l.Vector3());
    }
    if (ResourceName::IsSafe(gsc.chunkName)) {
        const std::string path = "Prefab/" + world + "/Chunks/" + gsc.chunkName;
        // A missing road template is passed over without a warning, unlike missing obstacles,
        // props and pickups.
        if (platform::Prefabs::Has(path))
            gameObject().scene()->Instantiate(*platform::Prefabs::Load(path), &chunkHolder->transform());
    }

    // The fields that GenerateData reads are restored from here on. chunkName is not among them:
    // it keeps the name the editor was asked to show.
    prev = gsc.prev;
    difficulty = gsc.Difficulty();
    chunkResourceName = gsc.chunkName;
    m3Stage = gsc.m3 ? gsc.m3->c : std::string();
    std::optional<std::vector<ChunkTag>>* tags[] = {&m1Tag, &m2Tag, &m3Tag, &m4Tag};
    std::optional<std::vector<std::string>>* names[] = {&m1Next, &m2Next, &m3Next, &m4Next};
    const std::optional<NextChunkData>* rules[] = {&gsc.m1, &gsc.m2, &gsc.m3, &gsc.m4};
    for (int i = 0; i < 4; ++i) {
        // Lists left from an earlier definition are emptied first, so a definition without this
        // rule does not inherit them. A list that was never set stays unset.
        if (*tags[i]) *tags[i] = std::vector<ChunkTag>{};
        if (*names[i]) *names[i] = std::vector<std::string>{};
        if (!*rules[i]) continue;
        *names[i] = (*rules[i])->n;
        // Restored, so a chunk generated back keeps the tags it was loaded with.
        *tags[i] = ConvertIntToTag((*rules[i])->t);
    }
}

namespace {

void Shift(GameObject& copy, const Vector3& l, float dz) { copy.transform().SetLocalPosition(l + Vector3(0.0f, 0.0f, dz)); }

}  // namespace

// Lays the predecessor one chunk length back along z, wholly under the preview holder, so it never
// ends up in generated data. Only positions are applied; rotation and scale stay as the templates
// have them.
void CourseEditor::LoadDataPrev(const GridCourseScriptable& gsc) {
    EnsureHolders();
    const std::string world = GetWorldLevelName();
    constexpr float dz = -ChunkLength;
    for (const ObstacleData& o : gsc.obstacles)
        if (ResourceName::IsSafe(o.name))
            if (GameObject* c = Place("Prefab/" + world + "/Obstacle/" + o.name, *tempHolder, "Object " + o.name + " not found!"))
                Shift(*c, o.l.Vector3(), dz);
    for (const PropsData& p : gsc.props) {
        if (!ResourceName::IsSafe(p.name)) continue;
        const std::string path = "Prefab/" + world + "/Props/" + p.name;
        if (!platform::Prefabs::Has(path)) {
            PimoDebugger::PrintWarning("Object " + p.name + " does not exist");
            continue;
        }
        Shift(gameObject().scene()->Instantiate(*platform::Prefabs::Load(path), &tempHolder->transform()), p.l.Vector3(), dz);
    }
    for (const ItemData& item : gsc.pickup)
        if (ResourceName::IsSafe(item.name))
            if (GameObject* c = Place("Prefab/Item/" + item.name, *tempHolder, "Not found: " + item.name))
                Shift(*c, item.l.Vector3(), dz);
    const std::string chunk = "Prefab/" + world + "/Chunks/" + gsc.chunkName;
    // The path above is built from an unchecked name but is used only once this test has passed.
    if (ResourceName::IsSafe(gsc.chunkName) && platform::Prefabs::Has(chunk))
        Shift(gameObject().scene()->Instantiate(*platform::Prefabs::Load(chunk), &tempHolder->transform()), Vector3(0.0f), dz);
}

// The counterpart of LoadDataPrev, one chunk length ahead: an object at z = 2 lands at 2 +
// ChunkLength. Props also receive their recorded scale here.
void CourseEditor::LoadDataNext(const GridCourseScriptable& gsc) {
    EnsureHolders();
    const std::string world = GetWorldLevelName();
    constexpr float dz = ChunkLength;
    for (const ObstacleData& o : gsc.obstacles)
        if (ResourceName::IsSafe(o.name))
            if (GameObject* c = Place("Prefab/" + world + "/Obstacle/" + o.name, *tempHolder, "Object " + o.name + " not found!"))
                Shift(*c, o.l.Vector3(), dz);
    for (const PropsData& p : gsc.props)
        if (ResourceName::IsSafe(p.name))
            if (GameObject* c = Place("Prefab/" + world + "/Props/" + p.name, *tempHolder, "Object " + p.name + " not found!")) {
                Shift(*c, p.l.Vector3(), dz);
                c->transform().SetLocalScale(p.s.Vector3());
            }
    for (const ItemData& item : gsc.pickup)
        if (ResourceName::IsSafe(item.name))
            if (GameObject* c = Place("Prefab/Item/" + item.name, *tempHolder, "Not found: " + item.name))
                Shift(*c, item.l.Vector3(), dz);
    const std::string chunk = "Prefab/" + world + "/Chunks/" + gsc.chunkName;
    if (ResourceName::IsSafe(gsc.chunkName) && platform::Prefabs::Has(chunk))
        Shift(gameObject().scene()->Instantiate(*platform::Prefabs::Load(chunk), &tempHolder->transform()), Vector3(0.0f), dz);
}

void CourseEditor::ShowEditor(const AreaData& ad) {
    const GridCourseScriptable* chunk = ad.GetChunk(chunkName);
    // Clearing happens even when the chunk is not found, so an unknown name leaves the holders
    // empty apart from a possible predecessor.
    DestroyAll();
    if (chunk && !chunk->chunkName.empty()) LoadData(*chunk);
    // Must follow LoadData, which overwrites prev with the loaded definition's predecessor; looked
    // up earlier, it would find the predecessor of the chunk shown before.
    const GridCourseScriptable* before = ad.GetChunk(prev);
    if (before && !before->chunkName.empty()) LoadDataPrev(*before);
}

void CourseEditor::DestroyAll() {
    // Children are gathered before any is destroyed, because destroying them inside the index loop
    // would shift the remaining ones and skip some. The holders themselves stay.
    std::vector<GameObject*> doomed;
    for (GameObject* holder : {obstacleHolder, propsHolder, itemHolder, chunkHolder, tempHolder})
        if (holder)
            for (int i = 0; i < holder->transform().childCount(); ++i)
                doomed.push_back(&holder->transform().GetChild(i)->gameObject());
    for (GameObject* object : doomed) gameObject().scene()->DestroyImmediate(*object);
}

float CourseEditor::ColumnOf(float x) {
    constexpr float half = ColumnSpacing / 2.0f;  // 0.825
    if (x <= -3.0f * half) return -2.0f * ColumnSpacing;
    if (x <= -half) return -ColumnSpacing;
    if (x < half) return 0.0f;
    if (x < 3.0f * half) return ColumnSpacing;
    return 2.0f * ColumnSpacing;
}

void CourseEditor::AlignRow(platform::Transform& child) {
    // Works on the position from position(), not the local one the readers record; height and
    // depth are kept.
    Vector3 position = child.position();
    position.x = ColumnOf(position.x);
    child.SetPosition(position);
}

void CourseEditor::SnapPosition() {
    // Props are left out, so they keep their free placement beside the columns.
    for (GameObject* holder : {obstacleHolder, itemHolder})
        if (holder)
            for (int i = 0; i < holder->transform().childCount(); ++i) AlignRow(*holder->transform().GetChild(i));
}

}  // namespace pimo

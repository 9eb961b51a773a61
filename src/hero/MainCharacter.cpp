/*
 * Turns the controller's hero states into animator states, and physics contacts into reports back
 * to the controller. SetCharacterCollision binds the two sides; until then contacts and ramp hits
 * are dropped, and slides make no sound. The isBike and isRoll flags link the animation methods: a
 * slide sets which rise follows it, and the bike replaces the random variants on foot. Obstacle
 * passing is counted by a routine that a trigger starts and that holds _obstaclePassed while it
 * runs.
 */
#include "hero/MainCharacter.hpp"

#include <string>

#include "core/DailyTaskType.hpp"
#include "core/IGameplayManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/EntryPointCollider.hpp"
#include "hero/PimoAnimation.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/math/Random.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "track/ObstacleTag.hpp"

namespace pimo {

using platform::Vector3;

namespace {
const Vector3 kDown{0.0f, -1.0f, 0.0f};

const char* DeathAnimName(DeathAnim death) {
    switch (death) {
        case DeathAnim::WALL_CRASH: return "WALL_CRASH";
        case DeathAnim::TRIPPING: return "TRIPPING";
        case DeathAnim::HIT_PLANK: return "HIT_PLANK";
        case DeathAnim::STICKY: return "STICKY";
        case DeathAnim::CAMERA_CRASH: return "CAMERA_CRASH";
        case DeathAnim::WALL_STICK: return "WALL_STICK";
        case DeathAnim::CURTAIN: return "CURTAIN";
    }
    // Reached only by a value outside the enum's listed names; it reports as the same death an
    // untagged obstacle gets.
    return "WALL_CRASH";
}
}  // namespace

// ---------------------------------------------------------------- lifecycle

void MainCharacter::Awake() {
    // Room for any obstacle's name, so that a crash allocates nothing.
    m_obstacleName.reserve(64);
    // As a sibling of the body the shadow no longer inherits the hero's own moves and turns;
    // UpdateShadow sets its place, tilt and size.
    if (_shadow) _shadow->SetParent(transform().parent(), true);
    // The body's animator calls this at the end of "JumpToBoss"; the driver does the mounting.
    RegisterMethod("OnStickingToBoss", [this] {
        if (pimoAnimation) pimoAnimation->OnStickingToBoss();
    });
    // Clears the flag when a run stops in the middle of a passing check; left set, it would make
    // OnTriggerEnter ignore the obstacles that follow.
    m_onCharacterStopped = IGameplayManager::CharacterStopped.Subscribe([this](IGameplayManager*) {
        _obstaclePassed = false;
    });
}

void MainCharacter::Start() {
    // All states play 1.3 times as fast, so a clip of 1.3 seconds takes one.
    if (_animator) _animator->SetSpeed(1.3f);
}

void MainCharacter::Update() {
    platform::RaycastHit hit;
    // With the default doubleUp the ray starts 2 units above the node and is 2 long, so it ends at
    // the node's own height. It finds a ramp surface that the body has run into, and the
    // controller gets that surface's height to lift him.
    if (icc && platform::Physics::Raycast(transform().position() + doubleUp, kDown, 2.0f, platform::LayerMask(RAMP), hit))
        icc->OnRampAscend(hit.point.y);
    UpdateShadow();
}

void MainCharacter::OnDestroy() { m_onCharacterStopped.Release(); }

void MainCharacter::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(_animator);
    map.RemapInPlace(pimoAnimation);
    map.RemapInPlace(pimoAnimTransform);
    map.RemapInPlace(_shadow);
    map.RemapInPlace(helm);
    for (platform::MeshRenderer*& part : bike) map.RemapInPlace(part);
    map.RemapInPlace(runCollider);
    map.RemapInPlace(rollCollider);
}

// ---------------------------------------------------------------- binding and pose

void MainCharacter::SetLocalPosition(const Vector3& newPos) { transform().SetLocalPosition(newPos); }

void MainCharacter::SetLocalRotation(const platform::Quaternion& newPos) { transform().SetLocalRotation(newPos); }

void MainCharacter::SetCharacterCollision(ICharacterCollision* collision, EntryPointCollider* epc) {
    ec = epc;
    // Both casts give null for a null argument or an object of another type. Sliding then counts
    // as false, slide sounds are skipped and obstacle passing is not counted.
    characterControl = dynamic_cast<ICharacterControl*>(collision);
    m_control = dynamic_cast<const CharacterControl*>(collision);
    if (ec) ec->SetCharacterCollision(collision);
    icc = collision;
}

platform::GameObject* MainCharacter::shadow() const { return _shadow ? &_shadow->gameObject() : nullptr; }

// ---------------------------------------------------------------- ground and shadow

bool MainCharacter::CheckGrounded() const {
    const Vector3 position = transform().position();
    if (position.y < -1.0f) return true;
    // The ray starts 0.5 above the node and is 0.55 long by default, so ground counts down to 0.05
    // below the node. Raising halfUp without groundCast would leave the ray short of the ground.
    return platform::Physics::Raycast(position + halfUp, kDown, groundCast, platform::LayerMask(LANE));
}

void MainCharacter::UpdateShadow() {
    if (!_shadow || !pimoAnimTransform) return;
    const platform::Transform* parent = pimoAnimTransform->parent();
    const Vector3 forward = parent ? parent->forward() : platform::Axis::Forward;
    // Starting one unit above the model lets the ray still meet ground that the model has sunk
    // into a little.
    const Vector3 origin = pimoAnimTransform->position() + Vector3(0.0f, 1.0f, 0.0f) + 0.093f * forward;
    platform::GameObject& shadowObject = _shadow->gameObject();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(origin, kDown, 15.0f, platform::LayerMask(SHADOWABLE), hit)) {
        if (shadowObject.activeSelf()) shadowObject.SetActive(false);
        return;
    }
    _shadow->SetPosition(hit.point);
    // A dot product above 0.95 means a slope of less than about 18 degrees: there the shadow lies
    // level, and on steeper ground it tilts with the surface.
    _shadow->SetUp(platform::Dot(hit.normal, platform::Axis::Up) > 0.95f ? platform::Axis::Up : hit.normal);
    // On the ground the scale is 0.22, at 2 units up 0.11. From 4 units up s is zero or less, and
    // the last scale is kept rather than a negative one set.
    const float s = 1.0f - 0.25f * (transform().position().y - hit.point.y);
    if (s > 0.0f) _shadow->SetLocalScale(Vector3(s * 0.22f));
    if (!shadowObject.activeSelf()) shadowObject.SetActive(true);
}

// ---------------------------------------------------------------- animation

void MainCharacter::Play(std::string_view state) {
    if (_animator) _animator->Play(state);
}

void MainCharacter::PlayAnimation(std::string_view animationName) {
    if (_animator) _animator->Play(animationName);
}

void MainCharacter::PlayLayeredAnimation(int layer, std::string_view id) {
    if (_animator) _animator->Play(id, layer, 0.0f);
}

bool MainCharacter::ControllerSliding() const { return characterControl && characterControl->isSliding(); }

void MainCharacter::PlaySlideSound(const char* sound) {
    if (characterControl) characterControl->PlaySound(sound);
}

void MainCharacter::RunChoice() {
    // A slide in progress wins over running, so a request for RUNNING, or the bike coming off,
    // does not break it off on screen.
    if (ControllerSliding()) {
        SlideChoice();
        return;
    }
    if (isBike) {
        if (_animator) _animator->Update(0.0f);
        Play("Pedal");
        return;
    }
    Play(platform::Random::Value() > 0.5f ? "Run" : "LookBack");
}

void MainCharacter::JumpChoice() {
    if (isBike) {
        Play("BikeJump");
        return;
    }
    // The second draw is made only when the first fails: about half the jumps show "Jump Start"
    // and a quarter each "BackJump" and "FrontFlip".
    if (platform::Random::Value() > 0.5f)
        Play("Jump Start");
    else if (platform::Random::Value() > 0.5f)
        Play("BackJump");
    else
        Play("FrontFlip");
}

// On foot the draw is kept in isRoll, because RiseChoice later needs to know which of the two was
// shown. The bike slide leaves isRoll as it was.
void MainCharacter::SlideChoice() {
    if (isBike) {
        Play("BikeSliding");
        PlaySlideSound("action_slide");
        return;
    }
    if (platform::Random::Value() > 0.5f) {
        isRoll = false;
        Play("Sliding");
        PlaySlideSound("action_slide");
    } else {
        isRoll = true;
        Play("Rolling");
        PlaySlideSound("action_roll");
    }
}

// Must follow the slide it ends. A roll finishes on the feet and goes straight to "Run", without
// the "LookBack" draw of RunChoice; a plain slide needs "Rising" first.
void MainCharacter::RiseChoice() {
    if (isBike)
        Play("BikeSlidingRise");
    else
        Play(isRoll ? "Run" : "Rising");
}

// On foot, RUNNING, ROLL and JUMP draw anew at each call, so repeating a state may switch the
// variant on screen and, for ROLL, sound again.
void MainCharacter::SetAnimation(CharacterState state) {
    switch (state) {
        case CharacterState::NONE: Play("None"); break;
        case CharacterState::START_RUN: Play("Start Run"); break;
        case CharacterState::RUNNING: RunChoice(); break;
        case CharacterState::JUMP_LEFT: Play(isBike ? "BikeLeft" : "Left Jump"); break;
        case CharacterState::JUMP_RIGHT: Play(isBike ? "BikeRight" : "Right Jump"); break;
        case CharacterState::ROLL: SlideChoice(); break;
        case CharacterState::JUMP: JumpChoice(); break;
        case CharacterState::FALLING: Play("Jump Hold"); break;
        case CharacterState::LANDING: Play("Landing"); break;
        case CharacterState::SLIDING_RISE: RiseChoice(); break;
        default: break;  // DEAD and undeclared values show nothing
    }
}

void MainCharacter::PlayDeathAnimation(DeathAnim death) {
    switch (death) {
        case DeathAnim::TRIPPING: Play("FrontFall"); break;
        case DeathAnim::HIT_PLANK: Play("HitPlank"); break;
        case DeathAnim::STICKY: Play("StickyDie"); break;
        case DeathAnim::CAMERA_CRASH: Play("CameraDying"); break;
        case DeathAnim::WALL_STICK: Play("DyingHalf"); break;
        case DeathAnim::CURTAIN: Play("Curtain"); break;
        // WALL_CRASH and undeclared values share the plain death.
        default: Play("Dying"); break;
    }
}

// ---------------------------------------------------------------- colliders, bike and helmet

bool MainCharacter::SetCollider(CharacterState state) {
    if (state != CharacterState::RUNNING && state != CharacterState::ROLL) {
        PimoDebugger::PrintError("This function only accepts ROLL or RUNNING state");
        return false;
    }
    // The two colliders are set to opposite values, so with both assigned just one shape of the
    // hero is solid at a time.
    const bool running = state == CharacterState::RUNNING;
    if (runCollider) runCollider->SetEnabled(running);
    if (rollCollider) rollCollider->SetEnabled(!running);
    return true;
}

void MainCharacter::ShowHelm() {
    if (helm) helm->SetEnabled(true);
    // Layer 1 counts fully while the helmet is on and not at all without it.
    if (_animator) _animator->SetLayerWeight(1, 1.0f);
}

void MainCharacter::HideHelm() {
    if (helm) helm->SetEnabled(false);
    if (_animator) _animator->SetLayerWeight(1, 0.0f);
}

void MainCharacter::ShowBike() {
    // Set before the animation is chosen, since SlideChoice and RunChoice read it to pick the bike
    // variants.
    isBike = true;
    for (platform::MeshRenderer* part : bike)
        if (part) part->SetEnabled(true);
    ShowHelm();
    if (ControllerSliding())
        SlideChoice();
    else
        RunChoice();
}

void MainCharacter::HideBike() {
    isBike = false;
    for (platform::MeshRenderer* part : bike)
        if (part) part->SetEnabled(false);
    HideHelm();
    // Off the ground the hero goes into the falling pose; a run state would have him running in
    // the air.
    if (CheckGrounded())
        RunChoice();
    else
        Play("Jump Hold");
}

// ---------------------------------------------------------------- contacts

void MainCharacter::OnCollisionEnter(const platform::Collision& collision) {
    if (!icc || !collision.collider) return;
    platform::GameObject& struck = collision.gameObject();
    // The lane ground is run on, never struck: a landing is not a crash.
    if (struck.layer() == platform::Layers::Lane) return;
    // Touching a ramp passes on the contact height and ends here, so it is not reported as a
    // crash.
    if (struck.CompareTag(RAMP_TAG)) {
        icc->OnRampAscend(collision.contactPoint.y);
        return;
    }
    // An obstacle without a tag kills as WALL_CRASH, and the null tag is passed on, so
    // OnHitObstacle has to accept one.
    ObstacleTag* tag = struck.GetComponent<ObstacleTag>();
    const DeathAnim death = tag ? tag->GetdeathAnim() : DeathAnim::WALL_CRASH;
    // The obstacle's root holds the struck collider's node.
    const platform::Transform* root = struck.transform().parent();
    m_obstacleName.assign(root ? root->gameObject().name() : struck.name());
    // Filled in before the controller reacts, so the event describes the obstacle as it was at the
    // moment of contact.
    m_crashParams.SetText("obstacle_name", struck.name()).SetText("obstacle_death_anim_tag", DeathAnimName(death));
    icc->OnHitObstacle(tag, collision.contactPoint, m_obstacleName);
    platform::Analytics::CustomEvent("crashed", m_crashParams);
}

void MainCharacter::OnTriggerEnter(platform::Collider& other) {
    // While one check runs further triggers are ignored, so an obstacle with several trigger
    // colliders, or a row cleared in one slide, counts once.
    if (_obstaclePassed || !other.gameObject().CompareTag("Obstacle")) return;
    _obstaclePassed = true;
    StartRoutine(CheckObstaclePassing());
}

platform::Routine MainCharacter::CheckObstaclePassing() {
    // Waiting a frame lets a crash from the same contact set isCrashed first; without it a hit
    // obstacle could count as passed.
    co_await platform::NextFrame();
    // Read once and used across the waits, so the controller has to outlive the routine.
    const CharacterControl* control = m_control;
    if (!control || control->isCrashed) {
        _obstaclePassed = false;
        co_return;
    }
    if (control->isSliding()) {
        PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::ObstacleSlid, 1.0f, false, true);
        // Holds the flag until the slide ends or the hero crashes. The jump test comes after it,
        // so a slide broken off by a jump raises ObstacleSlid and then ObstacleJumped.
        co_await platform::WaitUntil([control] { return control->isCrashed || !control->isSliding(); });
    }
    if (control->isJumping) {
        PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::ObstacleJumped, 1.0f, false, true);
        co_await platform::WaitUntil([control] { return control->isCrashed || !control->isJumping; });
    }
    _obstaclePassed = false;
}

}  // namespace pimo

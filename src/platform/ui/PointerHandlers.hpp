#pragma once
// Interfaces a component implements to take pointer events. An event goes to
// the topmost raycast target under the pointer and from there up to the first
// object that has an enabled handler for it; every handler of that kind on
// that object is called.
namespace pimo::platform {

struct PointerEventData;

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// Pressed and released over the same object, without a drag in between.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

// A drag starts once the pointer has moved the drag threshold from where it
// was pressed, unless the handler asks to skip the threshold (a slider).
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual bool UsesDragThreshold() const { return true; }
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace pimo::platform

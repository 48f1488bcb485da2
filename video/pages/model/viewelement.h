#pragma once

// Marks the objects that stand behind a view (the detail view model and the view proxies).
class ViewElement {
public:
    virtual ~ViewElement() = default;

protected:
    ViewElement() = default;
};

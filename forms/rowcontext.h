#pragma once
// What a row's hooks see of the page that holds it: its form widgets by
// object name, the code a choice row shows and the text a row would store.
// The instruction editor page and the parameter-page form both offer it, so
// one row table works on either.
//
// Hooks are stored typed on this context. A hook written against a page
// class that derives from it (a check that asks the instruction editor for
// its kind) is accepted too: rowHook() wraps it, and the wrapped hook
// answers false on any other page.
#include <QString>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class QWidget;

class RowContext
{
public:
    virtual ~RowContext() = default;
    // The widget of a row or any form widget, by object name (null when absent).
    virtual QWidget *formWidget(const QString &objectName) const = 0;
    // The code a choice row or switch shows (-1 without a selection).
    virtual int choiceCode(const QString &widget) const = 0;
    // The text a row would store, before conversion.
    virtual QString rowText(const QString &widget) const = 0;
};

using RowCheckHook = std::function<bool(const QString &text, const RowContext &context)>;
using RowTestHook = std::function<bool(const RowContext &context)>;

namespace rowhooks {

// The parameter types of a callable that is not a template.
template <class F> struct Params : Params<decltype(&F::operator())> {};
template <class R, class C, class... A> struct Params<R (C::*)(A...) const> { using type = std::tuple<A...>; };
template <class R, class C, class... A> struct Params<R (C::*)(A...)> { using type = std::tuple<A...>; };
template <class R, class... A> struct Params<R (*)(A...)> { using type = std::tuple<A...>; };

template <class F, std::size_t I>
using ContextOf = std::remove_cv_t<std::remove_reference_t<std::tuple_element_t<I, typename Params<F>::type>>>;

// False for an empty std::function or a null function pointer.
template <class F> bool present(const F &f)
{
    if constexpr (std::is_constructible_v<bool, const F &>)
        return bool(f);
    else
        return true;
}

} // namespace rowhooks

// A check hook (text, page) typed on the context.
template <class F> RowCheckHook rowCheckHook(F f)
{
    using D = std::decay_t<F>;
    if constexpr (std::is_invocable_r_v<bool, D &, const QString &, const RowContext &>) {
        if (!rowhooks::present(f))
            return RowCheckHook();
        return RowCheckHook(std::move(f));
    } else {
        if (!rowhooks::present(f))
            return RowCheckHook();
        using Page = rowhooks::ContextOf<D, 1>;
        static_assert(std::is_base_of_v<RowContext, Page>, "a row hook takes a page that offers RowContext");
        return [f = D(std::move(f))](const QString &text, const RowContext &context) {
            const Page *page = dynamic_cast<const Page *>(&context);
            return page && f(text, *page);
        };
    }
}

// A test hook (page) typed on the context.
template <class F> RowTestHook rowTestHook(F f)
{
    using D = std::decay_t<F>;
    if constexpr (std::is_invocable_r_v<bool, D &, const RowContext &>) {
        if (!rowhooks::present(f))
            return RowTestHook();
        return RowTestHook(std::move(f));
    } else {
        if (!rowhooks::present(f))
            return RowTestHook();
        using Page = rowhooks::ContextOf<D, 0>;
        static_assert(std::is_base_of_v<RowContext, Page>, "a row hook takes a page that offers RowContext");
        return [f = D(std::move(f))](const RowContext &context) {
            const Page *page = dynamic_cast<const Page *>(&context);
            return page && f(*page);
        };
    }
}

/*
 * Implements the commit and update checks for RGB and Lab selectors, and the per-channel fills of
 * Standard_Selector, which Block_Fills helpers carry out on one channel plane between begin and
 * end. The explicit instantiations here provide the six slider, x and y layouts the header
 * declares extern, so the fill bodies are compiled only in this file.
 */
#include "selectors/Standard_Selectors.h"

#include "selectors/Block_Fills.h"

Color_Selector::UpdateCheck RGB_Selector::MakeUpdateCheck(BrPixelMap* slider, BrPixelMap* plane,
                                                          Selector_Owner& window) {
    return UpdateCheck(new RGB_Update_Check(slider, plane, window, *this, SliderChannel()));
}

void RGB_Selector::Commit(Selector_Owner& window) {
    // Passes the model's space and its first and last field items.
    CommitAs(window, kRGBSpace, PickerItem::kRedField, PickerItem::kBlueField);
}

Color_Selector::UpdateCheck Lab_Selector::MakeUpdateCheck(BrPixelMap* slider, BrPixelMap* plane,
                                                          Selector_Owner& window) {
    return UpdateCheck(new Lab_Update_Check(slider, plane, window, *this, SliderChannel()));
}

void Lab_Selector::Commit(Selector_Owner& window) {
    CommitAs(window, kLabSpace, PickerItem::kLabLField, PickerItem::kLabBField);
}

// On the slider the slider channel ramps down; the field's y and x channels
// show the neutral level on the left and their values on the right.
template <class Model, int32_t S, int32_t X, int32_t Y>
void Standard_Selector<Model, S, X, Y>::FillSlider(int32_t channel, uint8_t* begin, uint8_t* end,
                                                   int32_t rowBytes) {
    // S, X and Y are three distinct channels in every instantiation, so a channel that is neither
    // S nor Y is X. For example, Red (0, 2, 1) splits green at PlaneY and blue at PlaneX.
    if (channel == S) RampDown(begin, end, rowBytes, this->IsWebOnly());
    else
        SplitFill(begin, end, rowBytes, Model::kNeutralLevel,
                  channel == Y ? this->PlaneY() : this->PlaneX());
}

// On the field the slider channel is uniform; y ramps down, x across.
template <class Model, int32_t S, int32_t X, int32_t Y>
void Standard_Selector<Model, S, X, Y>::FillPlane(int32_t channel, uint8_t* begin, uint8_t* end,
                                                  int32_t rowBytes) {
    if (channel == S) UniformFill(begin, end, rowBytes, this->SliderValue(), this->IsWebOnly());
    else if (channel == Y) RampDown(begin, end, rowBytes, this->IsWebOnly());
    else RampAcross(begin, end, rowBytes, this->IsWebOnly());
}

template class Standard_Selector<RGB_Selector, 0, 2, 1>;
template class Standard_Selector<RGB_Selector, 1, 2, 0>;
template class Standard_Selector<RGB_Selector, 2, 1, 0>;
template class Standard_Selector<Lab_Selector, 0, 2, 1>;
template class Standard_Selector<Lab_Selector, 1, 2, 0>;
template class Standard_Selector<Lab_Selector, 2, 1, 0>;

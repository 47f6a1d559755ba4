#pragma once
// The smoothers of the conversions. The base is a one-pole smoother in single
// precision; the picture filters derive their own state machine from it.
class Filter {
public:
    Filter() = default;
    Filter(float state, float feedback, float gain) : state(state), feedback(feedback), gain(gain) {}
    Filter(const Filter&) = default;
    Filter& operator=(const Filter&) = default;
    virtual ~Filter() = default;

    // y := state*feedback + x*gain, kept as the new state.
    virtual float Apply(float x)
    {
        state = state * feedback + x * gain;
        return state;
    }

    float state = 0.0f;
    float feedback = 0.0f;
    float gain = 1.0f;
};

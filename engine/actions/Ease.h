#pragma once

namespace eng {

enum class Ease { Linear, In, Out, InOut, SineInOut, BackIn, BackOut, ElasticOut, BounceOut, Step };

/// Bends a fraction; 0 stays 0 and 1 stays 1.
float ease(Ease kind, float t);

} // namespace eng

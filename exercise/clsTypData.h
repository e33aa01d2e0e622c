#pragma once
// clsTypData: the current exercise's type name and help text. One per
// exercise (clsExercise::Typdata()), made on first use.

#include <QString>

namespace talvix {

class clsExercise;

class clsTypData {
public:
    explicit clsTypData(clsExercise& exercise) : ex_(exercise) {}

    // Clears the help text kept for the exercise and shows it again.
    void ResetHelp();
    // The type name of the current exercise.
    QString excnamn() const;

private:
    clsExercise& ex_;
};

} // namespace talvix

#pragma once
// clsRättning: the marking options of the current exercise, read from and
// written into the exercise's header record and its title record.

namespace talvix {

struct ExerciseHeaderRecord;
struct RegisterListRecord;

class clsRättning {
public:
    clsRättning(ExerciseHeaderRecord& header, RegisterListRecord& title);

private:
    ExerciseHeaderRecord& header_;
    RegisterListRecord& title_;
};

} // namespace talvix

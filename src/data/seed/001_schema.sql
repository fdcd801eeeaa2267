-- The tables of bodybuild.MDB as the program first shipped them, before the
-- location and course upgrade (which the program applies itself at start-up).
-- Table order is creation order; rows are read in rowid order.
CREATE TABLE [equipment] ([Description] TEXT(50), [Type] INTEGER);
CREATE TABLE [exercises] ([Exercise] TEXT(50), [ExerciseNickName] TEXT(50), [MuscleGroup] TEXT(50),
  [Muscle] TEXT(50), [EquipmentType] TEXT(50), [Position] TEXT(50), [Description] LONGTEXT,
  [Benefit] LONGTEXT);
CREATE TABLE [growth] ([LikesToBeCalled] TEXT(50), [Date] DATE, [Height] DOUBLE, [Weight] DOUBLE,
  [ChestSize] DOUBLE, [WaistSize] DOUBLE, [HipsSize] DOUBLE, [ThighSize] DOUBLE, [CalfSize] DOUBLE,
  [UpperArmSize] DOUBLE, [ForeArmSize] DOUBLE, [Note] LONGTEXT);
CREATE TABLE [levels] ([Level] SMALLINT, [Description] TEXT(255));
CREATE TABLE [muscles] ([Muscle] TEXT(50), [MuscleGroup] TEXT(50));
CREATE TABLE [position] ([Position] TEXT(50));
CREATE TABLE [program] ([ProgramName] TEXT(50), [ExerciseNickName] TEXT(50), [Level] SMALLINT);
CREATE TABLE [programNames] ([ProgramName] TEXT(50), [Description] TEXT(255));
CREATE TABLE [routine] ([Routine] TEXT(50), [Day] SMALLINT, [ProgramName] TEXT(50));
CREATE TABLE [routineNames] ([Routine] TEXT(50), [Description] LONGTEXT);
CREATE TABLE [setsAndReps] ([LikesToBeCalled] TEXT(50), [Date] DATE, [ExerciseNickName] TEXT(50),
  [Sets] DOUBLE, [Reps] DOUBLE, [Weight] DOUBLE, [Time] DOUBLE, [Distance] DOUBLE,
  [Description] TEXT(254));
CREATE TABLE [sportSites] ([MenuName] TEXT(50), [URL] TEXT(255), [Description] TEXT(255));
CREATE TABLE [startingSetsAndReps] ([Exercise] TEXT(50), [Level] SMALLINT, [Reps] DOUBLE,
  [Weight] SMALLINT);
CREATE TABLE [tips] ([Tip] LONGTEXT);
CREATE TABLE [user] ([LikesToBeCalled] TEXT(50), [Routine] TEXT(50), [TypeOfWorkout] SMALLINT,
  [WhereToWorkout] SMALLINT, [ExpertiseLevel] SMALLINT, [YearsOld] TEXT(50), [StartDate] DATE,
  [FirstName] TEXT(50), [MiddleName] TEXT(50), [LastName] TEXT(50), [Address] TEXT(255),
  [City] TEXT(50), [State] TEXT(50), [PostalCode] TEXT(50), [HomePhone] TEXT(50),
  [WorkPhone] TEXT(50), [EMailName] TEXT(100), [Organization] TEXT(100), [Birthdate] TEXT(50),
  [EmrgcyContactName] TEXT(100), [EmrgcyContactPhone] TEXT(50));
CREATE TABLE [workoutWizard] ([Age] INTEGER, [Goal] INTEGER, [Equipment] INTEGER,
  [WizardRoutine] TEXT(50));

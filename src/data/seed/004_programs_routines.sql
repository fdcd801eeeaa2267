-- Programs (sets of exercises done in one session), routines (a one-week
-- cycle of programs) and the rules the new-trainee wizard uses to propose a
-- starting routine.

INSERT INTO [programNames] ([ProgramName], [Description]) VALUES
  ('Home full body A', 'Whole-body strength at home with body weight, a band and a pair of dumbbells: squat, push, pull, hinge, press and core.'),
  ('Home full body B', 'The second home full-body session: lunge, press, row, hinge, upper back and plank. Alternate it with Home full body A.'),
  ('Club full body A', 'A first whole-body session on the club''s machines and cables, easy to learn and safe to push hard.'),
  ('Club full body B', 'The second club full-body session with dumbbells and cables. Alternate it with Club full body A.'),
  ('Upper body strength', 'Heavy pressing and pulling for the chest, back and shoulders, finished with the arms.'),
  ('Lower body strength', 'Squat, hinge and single-leg work for strong legs and hips, with calves and core.'),
  ('Push day', 'Chest, shoulders and triceps: the pushing muscles trained together.'),
  ('Pull day', 'Back, rear shoulders and biceps: the pulling muscles trained together.'),
  ('Leg day', 'Thighs, hamstrings, glutes and calves with a squat, a press and a hinge.'),
  ('Chest and triceps', 'Bodybuilding session for the chest from every angle, then the triceps.'),
  ('Back and biceps', 'Bodybuilding session for back width and thickness, then the biceps.'),
  ('Shoulders and abs', 'Bodybuilding session for all three heads of the shoulders and the trapezius, with abdominal work.'),
  ('Home dumbbell upper', 'Upper-body bodybuilding at home with dumbbells and a band: chest, back, shoulders and arms.'),
  ('Home dumbbell lower', 'Lower-body bodybuilding at home with dumbbells: squat, split squat, hinge, glutes and calves.'),
  ('Band and body-weight strength', 'A short strength session for home or travel with a band and your own body weight.'),
  ('Glutes and abs', 'Bodybuilding session for the glutes and inner thighs, finished with three abdominal exercises.'),
  ('Walk and jog', 'Brisk walking to warm up, then easy running. Beginners walk and jog in turns until they can run the whole time.'),
  ('Easy walk', 'A brisk walk at a talking pace. Count it as a workout: it builds the heart, lungs and legs.'),
  ('Tempo run', 'A steady run at a pace that is comfortably hard, for endurance and running economy.'),
  ('Bike ride', 'A steady ride outdoors at a talking pace; make it longer rather than faster as you improve.'),
  ('Pool session', 'Steady lap swimming for whole-body endurance without impact.'),
  ('Cardio machine mix', 'Three club cardio machines back to back: endurance for the whole body with little impact.'),
  ('Treadmill and stairs', 'Incline walking and the stair climber: hard endurance work that is easy on the joints.'),
  ('Low-impact cardio', 'Gentle club cardio on the bike and the elliptical trainer, kind to the knees, hips and back.'),
  ('Home cardio circuit', 'Short, hard rounds at home with no machines: jumping jacks, rope, mountain climbers and burpees.'),
  ('Home conditioning circuit', 'Strength and cardio moves in a circuit at home: go from one exercise to the next with little rest.'),
  ('Conditioning circuit', 'A club circuit of swings, squats, push-ups, rows and carries for strength and stamina together.'),
  ('Core stability', 'Exercises that teach the trunk to stay steady: the base for a healthy back and for every sport.'),
  ('Gentle strength', 'Joint-friendly strength for the legs, hips, chest and back at home, with balance and posture in mind.'),
  ('Gentle machine strength', 'Guided club machines for safe, steady strength gains in the whole body.'),
  ('Athletic strength', 'Strength for sport with a pair of dumbbells, at home or at the club: squat, hinge, press, row and carry.'),
  ('Speed and agility', 'Hip activation, side-to-side bounds, shuttles and sprints for quick feet and fast changes of direction.'),
  ('Jump training', 'Jumps and landings for a higher vertical jump and safer landings, with calf work.'),
  ('Rotational power', 'Throws, twists and anti-rotation work for swinging, throwing and striking.'),
  ('Shoulder care', 'Light work for the rotator cuff and upper back that keeps throwing, swimming and hitting shoulders healthy.'),
  ('Grip and pulling', 'Pulling strength for the back and arms and a grip that does not let go, for wrestling, gymnastics, climbing and bat and racquet sports.'),
  ('Body-weight skills', 'Gymnastics-style strength with your own body weight and a band: push, press overhead, row, arch and hold a tight body.'),
  ('Leg endurance', 'Lunges, step-ups, split squats and wall sits for legs that stay strong to the end of a long day.'),
  ('Balance and mobility', 'A few minutes of balance drills and easy joint mobility: worth doing every day, at any age.');

INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Home full body A', 'Body-weight squat', 1),
  ('Home full body A', 'Knee push-up', 1),
  ('Home full body A', 'Band row', 1),
  ('Home full body A', 'Glute bridge', 1),
  ('Home full body A', 'Seated dumbbell shoulder press', 1),
  ('Home full body A', 'Dead bug', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Home full body B', 'Reverse lunge', 1),
  ('Home full body B', 'Dumbbell floor press', 1),
  ('Home full body B', 'One-arm dumbbell row', 1),
  ('Home full body B', 'Dumbbell Romanian deadlift', 1),
  ('Home full body B', 'Band pull-apart', 1),
  ('Home full body B', 'Plank', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Club full body A', 'Leg press', 1),
  ('Club full body A', 'Machine chest press', 1),
  ('Club full body A', 'Lat pulldown', 1),
  ('Club full body A', 'Lying leg curl', 1),
  ('Club full body A', 'Machine shoulder press', 1),
  ('Club full body A', 'Plank', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Club full body B', 'Goblet squat', 1),
  ('Club full body B', 'Dumbbell bench press', 1),
  ('Club full body B', 'Seated cable row', 1),
  ('Club full body B', 'Dumbbell Romanian deadlift', 1),
  ('Club full body B', 'Face pull', 1),
  ('Club full body B', 'Bird dog', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Upper body strength', 'Barbell bench press', 1),
  ('Upper body strength', 'Barbell bent-over row', 1),
  ('Upper body strength', 'Barbell overhead press', 1),
  ('Upper body strength', 'Lat pulldown', 1),
  ('Upper body strength', 'Dumbbell curl', 1),
  ('Upper body strength', 'Triceps pushdown', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Lower body strength', 'Barbell back squat', 1),
  ('Lower body strength', 'Romanian deadlift', 1),
  ('Lower body strength', 'Bulgarian split squat', 1),
  ('Lower body strength', 'Lying leg curl', 1),
  ('Lower body strength', 'Standing calf raise', 1),
  ('Lower body strength', 'Hanging knee raise', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Push day', 'Barbell bench press', 1),
  ('Push day', 'Incline dumbbell press', 1),
  ('Push day', 'Seated dumbbell shoulder press', 1),
  ('Push day', 'Dumbbell lateral raise', 1),
  ('Push day', 'Triceps pushdown', 1),
  ('Push day', 'Overhead dumbbell triceps extension', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Pull day', 'Pull-up', 1),
  ('Pull day', 'One-arm dumbbell row', 1),
  ('Pull day', 'Seated cable row', 1),
  ('Pull day', 'Face pull', 1),
  ('Pull day', 'Barbell curl', 1),
  ('Pull day', 'Hammer curl', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Leg day', 'Barbell back squat', 1),
  ('Leg day', 'Leg press', 1),
  ('Leg day', 'Romanian deadlift', 1),
  ('Leg day', 'Leg extension', 1),
  ('Leg day', 'Lying leg curl', 1),
  ('Leg day', 'Seated calf raise', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Chest and triceps', 'Barbell bench press', 1),
  ('Chest and triceps', 'Incline dumbbell press', 1),
  ('Chest and triceps', 'Dumbbell fly', 1),
  ('Chest and triceps', 'Cable crossover', 1),
  ('Chest and triceps', 'Chest dip', 1),
  ('Chest and triceps', 'Lying triceps extension', 1),
  ('Chest and triceps', 'Triceps pushdown', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Back and biceps', 'Pull-up', 1),
  ('Back and biceps', 'Barbell bent-over row', 1),
  ('Back and biceps', 'Lat pulldown', 1),
  ('Back and biceps', 'One-arm dumbbell row', 1),
  ('Back and biceps', 'Back extension', 1),
  ('Back and biceps', 'Barbell curl', 1),
  ('Back and biceps', 'Hammer curl', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Shoulders and abs', 'Barbell overhead press', 1),
  ('Shoulders and abs', 'Dumbbell lateral raise', 1),
  ('Shoulders and abs', 'Dumbbell front raise', 1),
  ('Shoulders and abs', 'Bent-over reverse fly', 1),
  ('Shoulders and abs', 'Dumbbell shrug', 1),
  ('Shoulders and abs', 'Hanging knee raise', 1),
  ('Shoulders and abs', 'Cable woodchop', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Home dumbbell upper', 'Dumbbell floor press', 1),
  ('Home dumbbell upper', 'One-arm dumbbell row', 1),
  ('Home dumbbell upper', 'Seated dumbbell shoulder press', 1),
  ('Home dumbbell upper', 'Dumbbell lateral raise', 1),
  ('Home dumbbell upper', 'Dumbbell curl', 1),
  ('Home dumbbell upper', 'Overhead dumbbell triceps extension', 1),
  ('Home dumbbell upper', 'Band pull-apart', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Home dumbbell lower', 'Goblet squat', 1),
  ('Home dumbbell lower', 'Bulgarian split squat', 1),
  ('Home dumbbell lower', 'Dumbbell Romanian deadlift', 1),
  ('Home dumbbell lower', 'Glute bridge', 1),
  ('Home dumbbell lower', 'Standing calf raise', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Band and body-weight strength', 'Band chest press', 1),
  ('Band and body-weight strength', 'Band row', 1),
  ('Band and body-weight strength', 'Body-weight squat', 1),
  ('Band and body-weight strength', 'Reverse lunge', 1),
  ('Band and body-weight strength', 'Superman', 1),
  ('Band and body-weight strength', 'Band curl', 1),
  ('Band and body-weight strength', 'Close-grip push-up', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Glutes and abs', 'Barbell hip thrust', 1),
  ('Glutes and abs', 'Sumo squat', 1),
  ('Glutes and abs', 'Crunch', 1),
  ('Glutes and abs', 'Bicycle crunch', 1),
  ('Glutes and abs', 'Reverse crunch', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Walk and jog', 'Brisk walking', 1),
  ('Walk and jog', 'Running', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Easy walk', 'Brisk walking', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Tempo run', 'Running', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Bike ride', 'Outdoor cycling', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Pool session', 'Lap swimming', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Cardio machine mix', 'Elliptical trainer', 1),
  ('Cardio machine mix', 'Indoor rowing', 1),
  ('Cardio machine mix', 'Stationary cycling', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Treadmill and stairs', 'Treadmill walking', 1),
  ('Treadmill and stairs', 'Stair climber', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Low-impact cardio', 'Stationary cycling', 1),
  ('Low-impact cardio', 'Elliptical trainer', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Home cardio circuit', 'Jumping jacks', 1),
  ('Home cardio circuit', 'Jump rope', 1),
  ('Home cardio circuit', 'Mountain climbers', 1),
  ('Home cardio circuit', 'Burpee', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Home conditioning circuit', 'Jumping jacks', 1),
  ('Home conditioning circuit', 'Body-weight squat', 1),
  ('Home conditioning circuit', 'Floor push-up', 1),
  ('Home conditioning circuit', 'Band row', 1),
  ('Home conditioning circuit', 'Reverse lunge', 1),
  ('Home conditioning circuit', 'Mountain climbers', 1),
  ('Home conditioning circuit', 'Side plank', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Conditioning circuit', 'Kettlebell swing', 1),
  ('Conditioning circuit', 'Goblet squat', 1),
  ('Conditioning circuit', 'Floor push-up', 1),
  ('Conditioning circuit', 'Seated cable row', 1),
  ('Conditioning circuit', 'Farmer''s carry', 1),
  ('Conditioning circuit', 'Plank', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Core stability', 'Dead bug', 1),
  ('Core stability', 'Bird dog', 1),
  ('Core stability', 'Plank', 1),
  ('Core stability', 'Side plank', 1),
  ('Core stability', 'Pallof press', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Gentle strength', 'Sit-to-stand', 1),
  ('Gentle strength', 'Incline push-up', 1),
  ('Gentle strength', 'Band row', 1),
  ('Gentle strength', 'Standing calf raise', 1),
  ('Gentle strength', 'Side-lying leg raise', 1),
  ('Gentle strength', 'Glute bridge', 1),
  ('Gentle strength', 'Bird dog', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Gentle machine strength', 'Leg press', 1),
  ('Gentle machine strength', 'Machine chest press', 1),
  ('Gentle machine strength', 'Seated cable row', 1),
  ('Gentle machine strength', 'Lat pulldown', 1),
  ('Gentle machine strength', 'Lying leg curl', 1),
  ('Gentle machine strength', 'Dead bug', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Athletic strength', 'Goblet squat', 1),
  ('Athletic strength', 'Dumbbell Romanian deadlift', 1),
  ('Athletic strength', 'Dumbbell floor press', 1),
  ('Athletic strength', 'One-arm dumbbell row', 1),
  ('Athletic strength', 'Farmer''s carry', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Speed and agility', 'Band lateral walk', 1),
  ('Speed and agility', 'Lateral bound', 1),
  ('Speed and agility', 'Shuttle run', 1),
  ('Speed and agility', 'Sprint intervals', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Jump training', 'Squat jump', 1),
  ('Jump training', 'Box jump', 1),
  ('Jump training', 'Lateral bound', 1),
  ('Jump training', 'Standing calf raise', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Rotational power', 'Medicine ball rotational throw', 1),
  ('Rotational power', 'Pallof press', 1),
  ('Rotational power', 'Russian twist', 1),
  ('Rotational power', 'Side plank', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Shoulder care', 'Band external rotation', 1),
  ('Shoulder care', 'Band pull-apart', 1),
  ('Shoulder care', 'Bent-over reverse fly', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Grip and pulling', 'Band row', 1),
  ('Grip and pulling', 'One-arm dumbbell row', 1),
  ('Grip and pulling', 'Farmer''s carry', 1),
  ('Grip and pulling', 'Hammer curl', 1),
  ('Grip and pulling', 'Wrist curl', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Body-weight skills', 'Floor push-up', 1),
  ('Body-weight skills', 'Pike push-up', 1),
  ('Body-weight skills', 'Band row', 1),
  ('Body-weight skills', 'Superman', 1),
  ('Body-weight skills', 'Hollow body hold', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Leg endurance', 'Walking lunge', 1),
  ('Leg endurance', 'Step-up', 1),
  ('Leg endurance', 'Bulgarian split squat', 1),
  ('Leg endurance', 'Wall sit', 1);
INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES
  ('Balance and mobility', 'Balance practice', 1),
  ('Balance and mobility', 'Joint mobility', 1);

-- Day 7 of every routine is "repeat": the week ends with a rest day and the
-- cycle starts again. "off" is a rest day (or a day for sport practice).
INSERT INTO [routineNames] ([Routine], [Description]) VALUES
  ('Beginner full body at home', 'Three whole-body sessions a week at home with body weight, a band and dumbbells, and two brisk walks. The best place to start.'),
  ('Beginner full body at the club', 'Three whole-body sessions a week on club machines, cables and dumbbells, with one cardio day. The best start for a new club member.'),
  ('Home dumbbell split', 'Muscle building at home: an upper-body and a lower-body dumbbell day, twice a week, with a core day in between.'),
  ('Upper and lower split', 'Four strength days a week at the club: upper body, lower body, rest, and the same again. Every muscle is trained twice a week.'),
  ('Push pull legs', 'Push, pull and leg days, a rest day, then an upper-body and a lower-body day: every muscle twice a week in five sessions.'),
  ('Body-part split', 'A classic bodybuilding week in five sessions: chest and triceps, glutes and abs, back and biceps, a rest day, legs, then shoulders and abs, each big muscle group trained hard once a week.'),
  ('Home endurance builder', 'Walking and jogging and a bike ride from home, with two band and body-weight strength days for the muscles that endurance work leaves out.'),
  ('Club endurance', 'Cardio machines, the pool and incline walking at the club, with two whole-body strength days.'),
  ('Endurance at home and club', 'Endurance in both places: machines at the club, walks, runs and rides from home, and two strength days, one at the club and one at home.'),
  ('Low-impact endurance', 'Walking, cycling, gentle strength and balance work at home: endurance that is easy on the joints, for trainees over 50 or returning to exercise.'),
  ('Low-impact endurance at the club', 'Bike, elliptical, pool and walks with two gentle machine strength days and balance work, for trainees over 50 or returning to exercise.'),
  ('General conditioning at the club', 'All-round fitness at the club: two whole-body strength days, a circuit, a cardio day and a core day.'),
  ('Home and club conditioning', 'All-round fitness for those who train in both places: strength at the club, runs, circuits and core work at home.'),
  ('Healthy aging at home', 'Gentle strength, balance and core work at home with walks in between, to keep strong, steady and independent.'),
  ('Healthy aging at the club', 'Guided machine strength with easy cardio at the club, plus walks, balance and core work, to keep strong, steady and independent.'),
  ('Soccer conditioning', 'Strength, speed, agility and the running base a soccer player needs, around two or three team practices a week.'),
  ('Baseball and softball conditioning', 'Strength, rotational power and shoulder care for hitting and throwing, with short sprints for the bases.'),
  ('Basketball conditioning', 'Jumping, quick feet and strength for the court, with rope and burpee circuits for repeated sprints.'),
  ('Tennis conditioning', 'Footwork, rotational power, shoulder care and leg endurance for long rallies and long matches.'),
  ('Skiing conditioning', 'Leg endurance, strength, balance and cardio to get ready for the slopes; start six to eight weeks before the season.'),
  ('Wrestling conditioning', 'Total-body strength, grip, core and hard circuits for the intensity of a match.'),
  ('Swimming conditioning', 'Pool endurance with pulling strength, shoulder care and core work; dry-land training on the days between swims.'),
  ('Gymnastics conditioning', 'Body-weight strength, a tight core, jumps and landings, and healthy shoulders for gymnastics.'),
  ('Volleyball conditioning', 'Vertical jump, shoulder care, quick feet and strength for hitting, blocking and digging.'),
  ('Football conditioning', 'Whole-body and upper-body strength, speed, jumps, core work and a cardio circuit for football.'),
  ('Track conditioning', 'Sprints, tempo runs, jumps and strength for track athletes; run the tempo runs comfortably hard but never all-out, so that you recover for the sprints.'),
  ('Golf conditioning', 'Rotational power, core stability and shoulder care for a stronger, more repeatable swing, with walks for the course.');

INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Beginner full body at home', 1, 'Home full body A'),
  ('Beginner full body at home', 2, 'Easy walk'),
  ('Beginner full body at home', 3, 'Home full body B'),
  ('Beginner full body at home', 4, 'off'),
  ('Beginner full body at home', 5, 'Home full body A'),
  ('Beginner full body at home', 6, 'Easy walk'),
  ('Beginner full body at home', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Beginner full body at the club', 1, 'Club full body A'),
  ('Beginner full body at the club', 2, 'off'),
  ('Beginner full body at the club', 3, 'Club full body B'),
  ('Beginner full body at the club', 4, 'Cardio machine mix'),
  ('Beginner full body at the club', 5, 'Club full body A'),
  ('Beginner full body at the club', 6, 'off'),
  ('Beginner full body at the club', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Home dumbbell split', 1, 'Home dumbbell upper'),
  ('Home dumbbell split', 2, 'Home dumbbell lower'),
  ('Home dumbbell split', 3, 'Core stability'),
  ('Home dumbbell split', 4, 'Home dumbbell upper'),
  ('Home dumbbell split', 5, 'Home dumbbell lower'),
  ('Home dumbbell split', 6, 'off'),
  ('Home dumbbell split', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Upper and lower split', 1, 'Upper body strength'),
  ('Upper and lower split', 2, 'Lower body strength'),
  ('Upper and lower split', 3, 'off'),
  ('Upper and lower split', 4, 'Upper body strength'),
  ('Upper and lower split', 5, 'Lower body strength'),
  ('Upper and lower split', 6, 'off'),
  ('Upper and lower split', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Push pull legs', 1, 'Push day'),
  ('Push pull legs', 2, 'Pull day'),
  ('Push pull legs', 3, 'Leg day'),
  ('Push pull legs', 4, 'off'),
  ('Push pull legs', 5, 'Upper body strength'),
  ('Push pull legs', 6, 'Lower body strength'),
  ('Push pull legs', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Body-part split', 1, 'Chest and triceps'),
  ('Body-part split', 2, 'Glutes and abs'),
  ('Body-part split', 3, 'Back and biceps'),
  ('Body-part split', 4, 'off'),
  ('Body-part split', 5, 'Leg day'),
  ('Body-part split', 6, 'Shoulders and abs'),
  ('Body-part split', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Home endurance builder', 1, 'Walk and jog'),
  ('Home endurance builder', 2, 'Band and body-weight strength'),
  ('Home endurance builder', 3, 'Bike ride'),
  ('Home endurance builder', 4, 'off'),
  ('Home endurance builder', 5, 'Band and body-weight strength'),
  ('Home endurance builder', 6, 'Walk and jog'),
  ('Home endurance builder', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Club endurance', 1, 'Cardio machine mix'),
  ('Club endurance', 2, 'Club full body A'),
  ('Club endurance', 3, 'Treadmill and stairs'),
  ('Club endurance', 4, 'off'),
  ('Club endurance', 5, 'Club full body B'),
  ('Club endurance', 6, 'Pool session'),
  ('Club endurance', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Endurance at home and club', 1, 'Cardio machine mix'),
  ('Endurance at home and club', 2, 'Walk and jog'),
  ('Endurance at home and club', 3, 'Club full body B'),
  ('Endurance at home and club', 4, 'off'),
  ('Endurance at home and club', 5, 'Band and body-weight strength'),
  ('Endurance at home and club', 6, 'Bike ride'),
  ('Endurance at home and club', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Low-impact endurance', 1, 'Easy walk'),
  ('Low-impact endurance', 1, 'Balance and mobility'),
  ('Low-impact endurance', 2, 'Gentle strength'),
  ('Low-impact endurance', 3, 'Bike ride'),
  ('Low-impact endurance', 4, 'off'),
  ('Low-impact endurance', 5, 'Easy walk'),
  ('Low-impact endurance', 5, 'Balance and mobility'),
  ('Low-impact endurance', 6, 'Gentle strength'),
  ('Low-impact endurance', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Low-impact endurance at the club', 1, 'Low-impact cardio'),
  ('Low-impact endurance at the club', 2, 'Gentle machine strength'),
  ('Low-impact endurance at the club', 3, 'Pool session'),
  ('Low-impact endurance at the club', 4, 'off'),
  ('Low-impact endurance at the club', 5, 'Gentle machine strength'),
  ('Low-impact endurance at the club', 5, 'Low-impact cardio'),
  ('Low-impact endurance at the club', 6, 'Easy walk'),
  ('Low-impact endurance at the club', 6, 'Balance and mobility'),
  ('Low-impact endurance at the club', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('General conditioning at the club', 1, 'Club full body A'),
  ('General conditioning at the club', 2, 'Cardio machine mix'),
  ('General conditioning at the club', 3, 'Conditioning circuit'),
  ('General conditioning at the club', 4, 'off'),
  ('General conditioning at the club', 5, 'Club full body B'),
  ('General conditioning at the club', 6, 'Core stability'),
  ('General conditioning at the club', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Home and club conditioning', 1, 'Club full body A'),
  ('Home and club conditioning', 2, 'Walk and jog'),
  ('Home and club conditioning', 3, 'Home conditioning circuit'),
  ('Home and club conditioning', 4, 'off'),
  ('Home and club conditioning', 5, 'Club full body B'),
  ('Home and club conditioning', 6, 'Core stability'),
  ('Home and club conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Healthy aging at home', 1, 'Gentle strength'),
  ('Healthy aging at home', 2, 'Easy walk'),
  ('Healthy aging at home', 2, 'Balance and mobility'),
  ('Healthy aging at home', 3, 'Core stability'),
  ('Healthy aging at home', 4, 'Easy walk'),
  ('Healthy aging at home', 4, 'Balance and mobility'),
  ('Healthy aging at home', 5, 'Gentle strength'),
  ('Healthy aging at home', 6, 'off'),
  ('Healthy aging at home', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Healthy aging at the club', 1, 'Gentle machine strength'),
  ('Healthy aging at the club', 1, 'Low-impact cardio'),
  ('Healthy aging at the club', 2, 'Easy walk'),
  ('Healthy aging at the club', 2, 'Balance and mobility'),
  ('Healthy aging at the club', 3, 'Core stability'),
  ('Healthy aging at the club', 4, 'Gentle machine strength'),
  ('Healthy aging at the club', 4, 'Low-impact cardio'),
  ('Healthy aging at the club', 5, 'Easy walk'),
  ('Healthy aging at the club', 5, 'Balance and mobility'),
  ('Healthy aging at the club', 6, 'off'),
  ('Healthy aging at the club', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Soccer conditioning', 1, 'Athletic strength'),
  ('Soccer conditioning', 2, 'Speed and agility'),
  ('Soccer conditioning', 3, 'off'),
  ('Soccer conditioning', 4, 'Leg endurance'),
  ('Soccer conditioning', 4, 'Core stability'),
  ('Soccer conditioning', 5, 'Tempo run'),
  ('Soccer conditioning', 6, 'off'),
  ('Soccer conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Baseball and softball conditioning', 1, 'Athletic strength'),
  ('Baseball and softball conditioning', 2, 'Speed and agility'),
  ('Baseball and softball conditioning', 2, 'Shoulder care'),
  ('Baseball and softball conditioning', 3, 'off'),
  ('Baseball and softball conditioning', 4, 'Rotational power'),
  ('Baseball and softball conditioning', 4, 'Shoulder care'),
  ('Baseball and softball conditioning', 5, 'Grip and pulling'),
  ('Baseball and softball conditioning', 6, 'off'),
  ('Baseball and softball conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Basketball conditioning', 1, 'Athletic strength'),
  ('Basketball conditioning', 2, 'Speed and agility'),
  ('Basketball conditioning', 2, 'Core stability'),
  ('Basketball conditioning', 3, 'off'),
  ('Basketball conditioning', 4, 'Jump training'),
  ('Basketball conditioning', 5, 'Home cardio circuit'),
  ('Basketball conditioning', 6, 'off'),
  ('Basketball conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Tennis conditioning', 1, 'Athletic strength'),
  ('Tennis conditioning', 2, 'Speed and agility'),
  ('Tennis conditioning', 2, 'Shoulder care'),
  ('Tennis conditioning', 3, 'off'),
  ('Tennis conditioning', 4, 'Rotational power'),
  ('Tennis conditioning', 5, 'Leg endurance'),
  ('Tennis conditioning', 6, 'off'),
  ('Tennis conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Skiing conditioning', 1, 'Leg endurance'),
  ('Skiing conditioning', 2, 'Walk and jog'),
  ('Skiing conditioning', 2, 'Balance and mobility'),
  ('Skiing conditioning', 3, 'Athletic strength'),
  ('Skiing conditioning', 4, 'off'),
  ('Skiing conditioning', 5, 'Jump training'),
  ('Skiing conditioning', 5, 'Core stability'),
  ('Skiing conditioning', 6, 'Bike ride'),
  ('Skiing conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Wrestling conditioning', 1, 'Athletic strength'),
  ('Wrestling conditioning', 2, 'Home cardio circuit'),
  ('Wrestling conditioning', 3, 'Grip and pulling'),
  ('Wrestling conditioning', 3, 'Core stability'),
  ('Wrestling conditioning', 4, 'off'),
  ('Wrestling conditioning', 5, 'Speed and agility'),
  ('Wrestling conditioning', 6, 'Body-weight skills'),
  ('Wrestling conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Swimming conditioning', 1, 'Pool session'),
  ('Swimming conditioning', 2, 'Grip and pulling'),
  ('Swimming conditioning', 2, 'Shoulder care'),
  ('Swimming conditioning', 3, 'Pool session'),
  ('Swimming conditioning', 4, 'Core stability'),
  ('Swimming conditioning', 4, 'Jump training'),
  ('Swimming conditioning', 5, 'Pool session'),
  ('Swimming conditioning', 6, 'off'),
  ('Swimming conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Gymnastics conditioning', 1, 'Body-weight skills'),
  ('Gymnastics conditioning', 2, 'Jump training'),
  ('Gymnastics conditioning', 3, 'Core stability'),
  ('Gymnastics conditioning', 4, 'off'),
  ('Gymnastics conditioning', 5, 'Grip and pulling'),
  ('Gymnastics conditioning', 5, 'Shoulder care'),
  ('Gymnastics conditioning', 6, 'off'),
  ('Gymnastics conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Volleyball conditioning', 1, 'Jump training'),
  ('Volleyball conditioning', 1, 'Shoulder care'),
  ('Volleyball conditioning', 2, 'Rotational power'),
  ('Volleyball conditioning', 3, 'off'),
  ('Volleyball conditioning', 4, 'Athletic strength'),
  ('Volleyball conditioning', 5, 'Speed and agility'),
  ('Volleyball conditioning', 5, 'Core stability'),
  ('Volleyball conditioning', 6, 'off'),
  ('Volleyball conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Football conditioning', 1, 'Athletic strength'),
  ('Football conditioning', 2, 'Speed and agility'),
  ('Football conditioning', 3, 'Home dumbbell upper'),
  ('Football conditioning', 4, 'off'),
  ('Football conditioning', 5, 'Jump training'),
  ('Football conditioning', 5, 'Core stability'),
  ('Football conditioning', 6, 'Home cardio circuit'),
  ('Football conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Track conditioning', 1, 'Speed and agility'),
  ('Track conditioning', 2, 'Athletic strength'),
  ('Track conditioning', 3, 'Tempo run'),
  ('Track conditioning', 4, 'off'),
  ('Track conditioning', 5, 'Jump training'),
  ('Track conditioning', 5, 'Core stability'),
  ('Track conditioning', 6, 'Tempo run'),
  ('Track conditioning', 7, 'repeat');
INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES
  ('Golf conditioning', 1, 'Rotational power'),
  ('Golf conditioning', 1, 'Core stability'),
  ('Golf conditioning', 2, 'Easy walk'),
  ('Golf conditioning', 3, 'Athletic strength'),
  ('Golf conditioning', 4, 'off'),
  ('Golf conditioning', 5, 'Rotational power'),
  ('Golf conditioning', 5, 'Shoulder care'),
  ('Golf conditioning', 6, 'Easy walk'),
  ('Golf conditioning', 7, 'repeat');

-- Starting routine by age group (1 under 25, 2 from 25 to 49, 3 from 50), goal
-- (1 endurance, 2 general conditioning, 3 bodybuilding) and place (1 home,
-- 2 club, 3 both). The first row that fits is taken, so these come first.
INSERT INTO [workoutWizard] ([Age], [Goal], [Equipment], [WizardRoutine]) VALUES
  (1, 1, 1, 'Home endurance builder'),
  (1, 1, 2, 'Club endurance'),
  (1, 1, 3, 'Endurance at home and club'),
  (1, 2, 1, 'Beginner full body at home'),
  (1, 2, 2, 'General conditioning at the club'),
  (1, 2, 3, 'Home and club conditioning'),
  (1, 3, 1, 'Home dumbbell split'),
  (1, 3, 2, 'Push pull legs'),
  (1, 3, 3, 'Body-part split'),
  (2, 1, 1, 'Home endurance builder'),
  (2, 1, 2, 'Club endurance'),
  (2, 1, 3, 'Endurance at home and club'),
  (2, 2, 1, 'Beginner full body at home'),
  (2, 2, 2, 'General conditioning at the club'),
  (2, 2, 3, 'Home and club conditioning'),
  (2, 3, 1, 'Home dumbbell split'),
  (2, 3, 2, 'Upper and lower split'),
  (2, 3, 3, 'Upper and lower split'),
  (3, 1, 1, 'Low-impact endurance'),
  (3, 1, 2, 'Low-impact endurance at the club'),
  (3, 1, 3, 'Low-impact endurance at the club'),
  (3, 2, 1, 'Healthy aging at home'),
  (3, 2, 2, 'Healthy aging at the club'),
  (3, 2, 3, 'Healthy aging at the club'),
  (3, 3, 1, 'Beginner full body at home'),
  (3, 3, 2, 'Beginner full body at the club'),
  (3, 3, 3, 'Beginner full body at the club');

-- Sport routines: a trainee who trains for a sport gets the routine whose name
-- holds the sport's name, whatever the age, goal and place. These rows carry
-- the code 0, which no answer gives, so that they never stand in for a row
-- above: with a general routine deleted, its answers find no row at all and
-- take the default routine rather than a sport routine.
INSERT INTO [workoutWizard] ([Age], [Goal], [Equipment], [WizardRoutine]) VALUES
  (0, 0, 0, 'Soccer conditioning'),
  (0, 0, 0, 'Baseball and softball conditioning'),
  (0, 0, 0, 'Basketball conditioning'),
  (0, 0, 0, 'Tennis conditioning'),
  (0, 0, 0, 'Skiing conditioning'),
  (0, 0, 0, 'Wrestling conditioning'),
  (0, 0, 0, 'Swimming conditioning'),
  (0, 0, 0, 'Gymnastics conditioning'),
  (0, 0, 0, 'Volleyball conditioning'),
  (0, 0, 0, 'Football conditioning'),
  (0, 0, 0, 'Track conditioning'),
  (0, 0, 0, 'Golf conditioning');

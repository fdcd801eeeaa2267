-- The exercise catalogue: exercises of all seven muscle groups and the
-- suggested starting workload of each exercise at each of the five levels.
-- Every Exercise equals its ExerciseNickName; Muscle, EquipmentType and
-- Position name rows of muscles, equipment and position.

-- shoulders
INSERT INTO [exercises] ([Exercise], [ExerciseNickName], [MuscleGroup], [Muscle], [EquipmentType],
  [Position], [Description], [Benefit]) VALUES
  ('Barbell overhead press', 'Barbell overhead press', 'shoulders', 'Front deltoid', 'barbell', 'standing',
   'Stand with your feet hip-width apart and hold the bar at your upper chest, hands just wider than your shoulders and elbows slightly in front of the bar. Brace your stomach and squeeze your glutes, then press the bar straight up, moving your head back a little to let it pass, until your arms are locked out with the bar over the middle of your feet. Lower it under control to your upper chest without leaning back.',
   'Builds strong shoulders and triceps and teaches the whole body to stay stable under a load held overhead.'),
  ('Seated dumbbell shoulder press', 'Seated dumbbell shoulder press', 'shoulders', 'Front deltoid', 'dumbbell', 'seated',
   'Sit upright on a bench or sturdy chair with your back supported and hold the dumbbells at shoulder height, palms facing forward. Press them up until your arms are straight and the dumbbells nearly touch overhead. Lower them slowly back to shoulder height, keeping your lower back against the support.',
   'Develops the front and sides of the shoulders and the triceps; each arm works on its own, which evens out strength between the sides.'),
  ('Machine shoulder press', 'Machine shoulder press', 'shoulders', 'Front deltoid', 'machine', 'seated',
   'Adjust the seat so the handles start at about shoulder height, sit with your back against the pad and grip the handles. Press up until your arms are straight without snapping the elbows into a hard lock. Lower under control until your hands are back at shoulder height.',
   'A guided way to build pressing strength for the shoulders; good for beginners and for training hard without a spotter.'),
  ('Dumbbell lateral raise', 'Dumbbell lateral raise', 'shoulders', 'Side deltoid', 'dumbbell', 'standing',
   'Stand tall with a light dumbbell in each hand at your sides and a slight bend in your elbows. Raise the dumbbells out to the sides until your arms are level with your shoulders, leading with the elbows and keeping your shoulders down, away from your ears. Lower slowly; if you have to swing your body, the weight is too heavy.',
   'Widens the shoulders by isolating the side deltoid, the muscle that gives the upper body its width.'),
  ('Dumbbell front raise', 'Dumbbell front raise', 'shoulders', 'Front deltoid', 'dumbbell', 'standing',
   'Stand with a dumbbell in each hand in front of your thighs, palms facing your body. Keeping a slight bend in the elbows, raise the dumbbells straight in front of you to shoulder height. Pause briefly and lower under control without rocking your body.',
   'Strengthens the front of the shoulder used in pressing, throwing and lifting things overhead.'),
  ('Bent-over reverse fly', 'Bent-over reverse fly', 'shoulders', 'Rear deltoid', 'dumbbell', 'bent over',
   'Hold light dumbbells, bend your knees slightly and hinge at the hips until your chest is nearly parallel to the floor, back flat. With a slight bend in the elbows, raise the dumbbells out to the sides until your arms are level with your body, squeezing your shoulder blades together. Lower slowly and keep your neck in line with your spine.',
   'Strengthens the rear shoulders and upper back, balancing all the pressing work and helping posture.'),
  ('Face pull', 'Face pull', 'shoulders', 'Rear deltoid', 'cable', 'standing',
   'Set a rope handle on a cable at about face height and hold the rope ends with your thumbs pointing back toward you. Step back until your arms are straight, then pull the rope toward your face, spreading the ends apart so your hands finish beside your ears with your elbows high. Pause, then let the rope return slowly.',
   'Works the rear deltoids, upper back and rotator cuff together; a favorite for healthy shoulders and good posture.'),
  ('Band pull-apart', 'Band pull-apart', 'shoulders', 'Rear deltoid', 'resistance band', 'standing',
   'Hold a light resistance band at shoulder height in front of you with straight arms, hands about shoulder-width apart. Pull the band apart by moving your hands out to the sides until it touches your chest, squeezing your shoulder blades together. Return slowly, keeping your ribs down and your shoulders away from your ears.',
   'A simple home exercise for the rear shoulders and upper back that counters the rounded shoulders of desk work.'),
  ('Band external rotation', 'Band external rotation', 'shoulders', 'Rotator cuff', 'resistance band', 'standing',
   'Anchor a light band at elbow height and stand side-on to it, holding the band in the hand farther from the anchor. Keep that elbow bent to 90 degrees and pressed against your side (a rolled towel under the arm helps), then rotate your forearm outward, away from your body. Return slowly with the elbow still pinned, using a light band and a pain-free range.',
   'Strengthens the small rotator cuff muscles that keep the shoulder joint stable; valuable for throwing, racket and swimming sports.'),
  ('Pike push-up', 'Pike push-up', 'shoulders', 'Front deltoid', 'body weight', 'face down',
   'Start in a push-up position, then walk your feet toward your hands and raise your hips so your body forms an upside-down V. Bend your elbows to lower the top of your head toward the floor just in front of your hands, then press back up. Keep your elbows angled slightly back rather than flared out to the sides. To make it easier, put your hands on a bench or a sturdy chair.',
   'Builds overhead pressing strength with no equipment and prepares the shoulders for handstand work.');

-- back
INSERT INTO [exercises] ([Exercise], [ExerciseNickName], [MuscleGroup], [Muscle], [EquipmentType],
  [Position], [Description], [Benefit]) VALUES
  ('Pull-up', 'Pull-up', 'back', 'Latissimus dorsi', 'pull-up bar', 'hanging',
   'Hang from the bar with an overhand grip slightly wider than your shoulders and your arms straight. Draw your shoulder blades down and back, then pull yourself up until your chin is over the bar, without swinging or kicking. Lower yourself all the way under control. If you cannot yet do one, use an assistance band or machine, or lower yourself slowly from the top.',
   'One of the best exercises for a wide, strong back and for the pulling strength used in climbing, gymnastics and wrestling.'),
  ('Chin-up', 'Chin-up', 'back', 'Latissimus dorsi', 'pull-up bar', 'hanging',
   'Hang from the bar with an underhand grip, hands about shoulder-width apart. Pull your chest up toward the bar until your chin clears it, keeping your legs still and your body straight. Lower yourself slowly until your arms are straight again.',
   'Works the lats and biceps hard together; a little easier than the pull-up for most people, so a good first step.'),
  ('Lat pulldown', 'Lat pulldown', 'back', 'Latissimus dorsi', 'cable', 'seated',
   'Sit at the machine with your thighs secured under the pads and grip the bar a little wider than your shoulders. Lean back slightly and pull the bar down to your upper chest, driving your elbows down toward your sides. Let the bar rise slowly until your arms are straight; always pull in front of your head, never behind the neck.',
   'Builds the width of the back and the pulling strength needed for pull-ups, with a load you can adjust.'),
  ('Seated cable row', 'Seated cable row', 'back', 'Rhomboids', 'cable', 'seated',
   'Sit with your feet on the platform, knees slightly bent, and take the handle with straight arms while sitting tall. Pull the handle to your lower ribs, squeezing your shoulder blades together and keeping your elbows close to your body. Return slowly until your arms are straight, without rounding your lower back or rocking back and forth.',
   'Thickens the middle back and strengthens the muscles that hold the shoulders back, which helps posture.'),
  ('Barbell bent-over row', 'Barbell bent-over row', 'back', 'Latissimus dorsi', 'barbell', 'bent over',
   'Hold the bar with an overhand grip just outside your knees, bend your knees slightly and hinge at the hips until your upper body is at about 45 degrees or lower, back flat. Pull the bar to your lower ribs, leading with your elbows, then lower it until your arms are straight. Keep your body still and your back flat throughout; if you have to heave the bar up, reduce the weight.',
   'A heavy compound pull that builds a thick, strong back and trains the lower back to hold good posture.'),
  ('One-arm dumbbell row', 'One-arm dumbbell row', 'back', 'Latissimus dorsi', 'dumbbell', 'bent over',
   'Place one hand and the same-side knee on a bench, or your hand on a sturdy chair, with a flat back and the dumbbell hanging from the other hand. Pull the dumbbell up toward your hip, keeping your elbow close to your body, until your upper arm is in line with your body. Lower it until your arm is straight, finish the set and switch sides.',
   'Builds the lats and middle back one side at a time while your free hand supports the spine.'),
  ('Band row', 'Band row', 'back', 'Rhomboids', 'resistance band', 'seated',
   'Sit on the floor with your legs straight, loop the band around the soles of your feet and hold one end in each hand. Sitting tall, pull your hands toward your lower ribs, squeezing your shoulder blades together and keeping your elbows close to your sides. Return slowly until your arms are straight.',
   'A home version of the cable row that strengthens the upper back and improves posture.'),
  ('Dumbbell shrug', 'Dumbbell shrug', 'back', 'Trapezius', 'dumbbell', 'standing',
   'Stand tall with a heavy dumbbell in each hand at your sides. Raise your shoulders straight up toward your ears as high as you can, hold for a second, then lower them fully. Do not roll your shoulders or bend your elbows.',
   'Builds the upper trapezius, which supports the neck and shoulders and gives the upper back its thickness.'),
  ('Barbell deadlift', 'Barbell deadlift', 'back', 'Lower back', 'barbell', 'standing',
   'Stand with the bar over the middle of your feet, feet hip-width apart. Hinge at the hips and bend your knees to grip the bar just outside your legs, then flatten your back, lift your chest and pull the slack out of the bar. Push the floor away and stand up with the bar close to your legs until your hips and knees are straight, then lower it the same way. Keep your back flat the whole time; if it rounds, the weight is too heavy.',
   'Strengthens the whole back of the body (lower back, glutes, hamstrings and grip) and teaches the everyday skill of lifting safely from the floor.'),
  ('Back extension', 'Back extension', 'back', 'Lower back', 'bench', 'face down',
   'Set the pad of a back-extension bench just below your hip bones and hook your heels under the foot rollers. With your arms crossed on your chest, lower your upper body by bending at the hips with a flat back, then raise it until your body forms a straight line. Stop at straight; do not swing up or arch your lower back past it.',
   'Strengthens the lower back, glutes and hamstrings, the muscles that protect the spine in lifting and sport.'),
  ('Superman', 'Superman', 'back', 'Lower back', 'body weight', 'face down',
   'Lie face down with your arms stretched out beyond your head and your legs straight. Gently lift your arms, chest and legs a few inches off the floor, keeping your neck long and your eyes on the floor, and hold for two to three seconds. Lower slowly and repeat.',
   'Strengthens the lower back and glutes with no equipment; a gentle start for a weak or stiff back.');

-- chest
INSERT INTO [exercises] ([Exercise], [ExerciseNickName], [MuscleGroup], [Muscle], [EquipmentType],
  [Position], [Description], [Benefit]) VALUES
  ('Barbell bench press', 'Barbell bench press', 'chest', 'Middle chest', 'barbell', 'lying',
   'Lie on the bench with your eyes under the bar, feet flat on the floor, and grip the bar a little wider than your shoulders. Squeeze your shoulder blades together, lift the bar out and lower it under control to your lower chest with your elbows at about 45 degrees from your body. Press it back up over your shoulders until your arms are straight. Use a spotter or safety bars whenever the weight is heavy.',
   'The classic upper-body strength exercise: builds the chest, the front of the shoulders and the triceps.'),
  ('Incline dumbbell press', 'Incline dumbbell press', 'chest', 'Upper chest', 'dumbbell', 'incline',
   'Set the bench to an incline of about 30 degrees and lie back with a dumbbell in each hand beside your upper chest. Press the dumbbells up and slightly together until your arms are straight above your upper chest. Lower them slowly until your upper arms are just below the level of the bench, keeping your shoulder blades pinned back.',
   'Targets the upper chest and front shoulders for a fuller chest.'),
  ('Dumbbell bench press', 'Dumbbell bench press', 'chest', 'Middle chest', 'dumbbell', 'lying',
   'Lie on a flat bench with a dumbbell in each hand at chest level and your feet flat on the floor. Press the dumbbells up until your arms are straight over your chest, then lower them slowly to the sides of your chest with your elbows at about 45 degrees. Keep your shoulder blades squeezed together against the bench.',
   'Builds the chest through a longer range of motion than the barbell and lets each arm work on its own.'),
  ('Dumbbell floor press', 'Dumbbell floor press', 'chest', 'Middle chest', 'dumbbell', 'lying',
   'Lie on your back on the floor with your knees bent and a dumbbell in each hand, upper arms resting on the floor at about 45 degrees from your body. Press the dumbbells up until your arms are straight over your chest. Lower them slowly until your upper arms touch the floor, pause, and press again.',
   'A chest and triceps press for home training with no bench; the floor limits the range, which is kind to the shoulders.'),
  ('Dumbbell fly', 'Dumbbell fly', 'chest', 'Middle chest', 'dumbbell', 'lying',
   'Lie on a flat bench holding the dumbbells above your chest, palms facing each other and elbows slightly bent. Open your arms out to the sides in a wide arc until you feel a stretch across your chest, keeping the bend in your elbows fixed. Bring the dumbbells back together over your chest along the same arc; use a light weight.',
   'Isolates the chest through a full stretch; a bodybuilding finisher after the presses.'),
  ('Cable crossover', 'Cable crossover', 'chest', 'Lower chest', 'cable', 'standing',
   'Set both pulleys high, take a handle in each hand and step forward into a split stance with a slight forward lean. With your elbows slightly bent, bring the handles down and together in front of your hips in a hugging motion. Squeeze your chest, then let your arms open slowly back to the start.',
   'Keeps tension on the chest through the whole movement and emphasizes its lower fibers.'),
  ('Machine chest press', 'Machine chest press', 'chest', 'Middle chest', 'machine', 'seated',
   'Adjust the seat so the handles are level with the middle of your chest and sit with your back against the pad. Press the handles forward until your arms are straight without snapping the elbows into a hard lock. Return slowly until you feel a light stretch across your chest.',
   'A guided chest press for beginners and for training hard without a spotter.'),
  ('Floor push-up', 'Floor push-up', 'chest', 'Middle chest', 'body weight', 'face down',
   'Place your hands on the floor slightly wider than your shoulders with your feet together behind you, so your body forms a straight line from head to heels. Lower your chest to just above the floor with your elbows at about 45 degrees from your body. Push back up to straight arms, keeping your stomach and glutes tight so your hips do not sag. If a full push-up is too hard, put your hands on a bench, a counter or a wall, or do it from your knees.',
   'Builds the chest, shoulders and triceps with no equipment and trains the core to hold the body straight.'),
  ('Knee push-up', 'Knee push-up', 'chest', 'Middle chest', 'body weight', 'kneeling',
   'Kneel on a mat with your hands on the floor slightly wider than your shoulders, then walk your hands forward until your body forms a straight line from head to knees. Lower your chest toward the floor with your elbows at about 45 degrees, then push back up. Move on to full push-ups once you can do three sets of fifteen.',
   'A first step toward full push-ups that builds the same chest, shoulder and triceps strength.'),
  ('Incline push-up', 'Incline push-up', 'chest', 'Lower chest', 'body weight', 'incline',
   'Place your hands slightly wider than your shoulders on the edge of a sturdy bench, kitchen counter or wall, and walk your feet back until your body is straight and leaning. Lower your chest toward the edge, then push back to straight arms. The higher your hands, the easier the exercise.',
   'A joint-friendly push-up for beginners and older trainees that can be made harder step by step.'),
  ('Chest dip', 'Chest dip', 'chest', 'Lower chest', 'parallel bars', 'supported',
   'Grip the parallel bars and lift yourself up until your arms are straight. Lean your upper body slightly forward and bend your elbows to lower yourself until your upper arms are about parallel to the floor. Press back up to straight arms; stop higher if you feel strain at the front of your shoulders, and use an assisted dip machine until you can lift your own weight.',
   'A demanding body-weight exercise for the lower chest, the front of the shoulders and the triceps.'),
  ('Band chest press', 'Band chest press', 'chest', 'Middle chest', 'resistance band', 'standing',
   'Anchor the band behind you at chest height (a door anchor works well) and hold one end in each hand beside your chest. Step forward until the band is taut, stand with one foot ahead of the other, and press your hands forward until your arms are straight. Return slowly without letting your elbows drift behind your body.',
   'A home chest press that builds pushing strength with little strain on the joints.');

-- arms
INSERT INTO [exercises] ([Exercise], [ExerciseNickName], [MuscleGroup], [Muscle], [EquipmentType],
  [Position], [Description], [Benefit]) VALUES
  ('Barbell curl', 'Barbell curl', 'arms', 'Biceps', 'barbell', 'standing',
   'Stand tall holding the bar with an underhand grip at shoulder width, arms straight. Curl the bar up toward your shoulders by bending only at the elbows, keeping your upper arms at your sides. Lower it slowly to straight arms without swinging your body.',
   'The basic mass builder for the biceps; also strengthens the forearms and grip.'),
  ('Dumbbell curl', 'Dumbbell curl', 'arms', 'Biceps', 'dumbbell', 'standing',
   'Stand with a dumbbell in each hand at your sides, palms facing forward. Curl the dumbbells toward your shoulders while keeping your elbows close to your sides, then lower them slowly all the way down. Lift both together or alternate arms, but do not swing.',
   'Builds the biceps evenly on both sides; one of the easiest arm exercises to do at home.'),
  ('Hammer curl', 'Hammer curl', 'arms', 'Brachialis', 'dumbbell', 'standing',
   'Hold a dumbbell in each hand at your sides with your palms facing your body, as if holding two hammers. Curl the dumbbells up toward your shoulders, keeping your palms facing in and your elbows still. Lower slowly to straight arms.',
   'Works the brachialis and forearm muscles along with the biceps, for thicker arms and a stronger grip.'),
  ('Band curl', 'Band curl', 'arms', 'Biceps', 'resistance band', 'standing',
   'Stand on the middle of the band with your feet hip-width apart and hold one end in each hand, palms facing forward. Curl your hands up toward your shoulders, keeping your elbows at your sides, then lower slowly. Stand with your feet wider apart on the band to make it harder.',
   'Trains the biceps at home with no weights; the band pulls hardest near the top of the curl, so the muscle works hard through the part a dumbbell makes easy.'),
  ('Triceps pushdown', 'Triceps pushdown', 'arms', 'Triceps', 'cable', 'standing',
   'Stand facing a high pulley with a straight bar or rope, elbows bent and tucked against your sides. Push the handle down until your arms are straight, moving only your forearms. Let it rise slowly until your forearms are a little above parallel to the floor, keeping your elbows still.',
   'Isolates the triceps, the muscle that makes up most of the upper arm and straightens the elbow in every press.'),
  ('Overhead dumbbell triceps extension', 'Overhead dumbbell triceps extension', 'arms', 'Triceps', 'dumbbell', 'seated',
   'Sit upright and hold one dumbbell with both hands under its top plate, arms straight overhead. Keeping your upper arms close to your head, bend your elbows to lower the dumbbell behind your head until you feel a stretch. Straighten your arms to lift it back up without arching your back.',
   'Works the long head of the triceps through a full stretch and needs only one dumbbell.'),
  ('Lying triceps extension', 'Lying triceps extension', 'arms', 'Triceps', 'barbell', 'lying',
   'Lie on a flat bench holding a barbell or curl bar with a narrow overhand grip, arms straight above your shoulders. Bend only your elbows to lower the bar slowly toward your forehead, keeping your upper arms still. Straighten your arms to press it back up; use a moderate weight and control every repetition.',
   'A strong mass builder for the triceps that also helps lockout strength in the bench press.'),
  ('Close-grip push-up', 'Close-grip push-up', 'arms', 'Triceps', 'body weight', 'face down',
   'Set up as for a push-up but with your hands directly under your shoulders. Lower your chest toward your hands, keeping your elbows close to your sides, then push back up to straight arms. Keep your body in a straight line throughout; drop to your knees if you cannot keep it straight.',
   'Shifts the push-up onto the triceps; a home triceps builder with no equipment.'),
  ('Bench dip', 'Bench dip', 'arms', 'Triceps', 'bench', 'seated',
   'Sit on the edge of a bench with your hands beside your hips, fingers forward, then slide your hips off the bench with your knees bent and feet flat on the floor. Bend your elbows straight back to lower your hips until your upper arms are about parallel to the floor, then press back up. Keep your back close to the bench and stop short of any pinching at the front of your shoulders.',
   'A simple body-weight triceps exercise; straighten your legs to make it harder.'),
  ('Wrist curl', 'Wrist curl', 'arms', 'Forearms', 'dumbbell', 'seated',
   'Sit with your forearms resting on your thighs, palms up, holding a light dumbbell in each hand with your wrists just past your knees. Let the dumbbells roll down toward your fingertips, then curl your wrists up as far as you can. Move slowly and only at the wrists.',
   'Strengthens the forearms and grip for racket sports, climbing, wrestling and heavy pulling.'),
  ('Farmer''s carry', 'Farmer''s carry', 'arms', 'Forearms', 'dumbbell', 'standing',
   'Pick up a heavy dumbbell or kettlebell in each hand with a flat back, as in a deadlift. Stand tall with your shoulders back and walk with short, steady steps for the number of seconds given, keeping the weights still at your sides. Set them down carefully by bending your knees and hips. Log the seconds of each carry in the Repetitions box.',
   'Builds grip strength, core stability and upper-back endurance in one movement that carries straight over to daily life and contact sports.');

-- abdominals
INSERT INTO [exercises] ([Exercise], [ExerciseNickName], [MuscleGroup], [Muscle], [EquipmentType],
  [Position], [Description], [Benefit]) VALUES
  ('Crunch', 'Crunch', 'abdominals', 'Upper abdominals', 'body weight', 'lying',
   'Lie on your back with your knees bent, feet flat, and your hands lightly behind your head or crossed on your chest. Curl your head and shoulders off the floor by tightening your stomach, lifting your shoulder blades while your lower back stays down. Lower slowly, and never pull on your neck.',
   'A basic exercise for the upper abdominals that is easy to learn and needs no equipment.'),
  ('Reverse crunch', 'Reverse crunch', 'abdominals', 'Lower abdominals', 'body weight', 'lying',
   'Lie on your back with your hands by your sides and your knees bent at 90 degrees, thighs pointing at the ceiling. Tighten your stomach and curl your hips off the floor, bringing your knees toward your chest. Lower your hips slowly without letting your feet drop or swinging your legs.',
   'Works the lower part of the abdominals and is kinder to the neck than a crunch.'),
  ('Bicycle crunch', 'Bicycle crunch', 'abdominals', 'Obliques', 'body weight', 'lying',
   'Lie on your back with your hands lightly behind your head and your legs raised, knees bent. Bring one elbow toward the opposite knee while straightening the other leg, then switch sides in a slow pedaling motion; each side counts as one repetition. Turn from your ribs rather than pulling on your neck.',
   'Works the obliques and the whole wall of the abdominals together.'),
  ('Hanging knee raise', 'Hanging knee raise', 'abdominals', 'Lower abdominals', 'pull-up bar', 'hanging',
   'Hang from a pull-up bar with straight arms and your legs together. Tighten your stomach and raise your knees toward your chest, curling your hips up at the top. Lower your legs slowly and stop any swinging before the next repetition.',
   'A strong lower-abdominal exercise that also improves grip and shoulder stability.'),
  ('Plank', 'Plank', 'abdominals', 'Deep core', 'body weight', 'face down',
   'Rest on your forearms and toes with your elbows under your shoulders and your body in a straight line from head to heels. Tighten your stomach and glutes and breathe steadily while you hold for the number of seconds given. Stop as soon as your hips sag or your lower back aches. Log the seconds of each hold in the Repetitions box.',
   'Builds the deep core muscles that keep the spine stable in lifting, running and every sport.'),
  ('Side plank', 'Side plank', 'abdominals', 'Obliques', 'body weight', 'on your side',
   'Lie on one side and prop yourself up on your forearm with your elbow under your shoulder and your feet stacked. Lift your hips until your body forms a straight line from head to feet and hold for the number of seconds given, then switch sides. Beginners can bend their knees and rest on the lower knee. Log the seconds of each hold in the Repetitions box.',
   'Strengthens the obliques and the hip muscles that keep the pelvis level when walking and running.'),
  ('Dead bug', 'Dead bug', 'abdominals', 'Deep core', 'body weight', 'lying',
   'Lie on your back with your arms pointing at the ceiling and your knees bent at 90 degrees over your hips. Press your lower back gently into the floor, then slowly lower one arm behind your head and the opposite leg toward the floor without letting your back arch. Return and repeat with the other arm and leg.',
   'Teaches the core to hold the spine steady while the arms and legs move; safe for beginners and for people with back trouble.'),
  ('Bird dog', 'Bird dog', 'abdominals', 'Deep core', 'body weight', 'on hands and knees',
   'Start on your hands and knees with your hands under your shoulders and your knees under your hips, back flat. Reach one arm forward and the opposite leg back until both are level with your body, and hold for two seconds without letting your hips tilt. Return and switch sides.',
   'Builds core and lower-back control and balance; a staple for a healthy back.'),
  ('Hollow body hold', 'Hollow body hold', 'abdominals', 'Upper abdominals', 'body weight', 'lying',
   'Lie on your back, press your lower back into the floor and lift your shoulders and straight legs a few inches off the floor, with your arms reaching past your head. Hold the shape for the number of seconds given, breathing steadily. If your lower back lifts off the floor, bend your knees or bring your arms to your sides. Log the seconds of each hold in the Repetitions box.',
   'The basic body position of gymnastics; builds a tight, strong core for hanging, jumping and tumbling.'),
  ('Russian twist', 'Russian twist', 'abdominals', 'Obliques', 'medicine ball', 'seated',
   'Sit on the floor with your knees bent and your heels down, and lean back slightly with a straight back, holding a medicine ball at your chest. Turn your shoulders to bring the ball beside one hip, then turn to the other side; each turn counts as one repetition. Move with control and keep your chest lifted.',
   'Trains the rotational strength of the obliques used in throwing, swinging and striking.'),
  ('Cable woodchop', 'Cable woodchop', 'abdominals', 'Obliques', 'cable', 'standing',
   'Set a cable high on one side, grip the handle with both hands and stand side-on with your feet wider than your shoulders. Pull the handle down and across your body to the outside of the opposite knee, turning through your hips and upper body with your arms nearly straight. Return slowly, finish the set and switch sides.',
   'Trains powerful rotation through the trunk and hips, the movement behind swinging a bat, club or racket.'),
  ('Pallof press', 'Pallof press', 'abdominals', 'Obliques', 'resistance band', 'standing',
   'Anchor a band at chest height and stand side-on to it, holding the handle at the middle of your chest with both hands. Press your hands straight out in front of you and hold for two seconds, resisting the pull that tries to twist you toward the anchor. Bring your hands back to your chest, finish the set and turn to face the other way.',
   'Builds the anti-rotation core strength that protects the back and steadies the trunk in sport.'),
  ('Medicine ball rotational throw', 'Medicine ball rotational throw', 'abdominals', 'Obliques', 'medicine ball', 'standing',
   'Stand side-on to a solid wall about six feet (two meters) away, holding a medicine ball at the hip farther from the wall. Shift your weight onto your back leg, then turn your hips and shoulders explosively and throw the ball against the wall, catching it as it rebounds. Do all the repetitions on one side, then switch, using a ball made for wall throws. With no ball or wall, make the same turn holding a light dumbbell at your chest without letting go.',
   'Develops the explosive hip and trunk rotation used in batting, throwing, golf and tennis.');

-- legs
INSERT INTO [exercises] ([Exercise], [ExerciseNickName], [MuscleGroup], [Muscle], [EquipmentType],
  [Position], [Description], [Benefit]) VALUES
  ('Barbell back squat', 'Barbell back squat', 'legs', 'Quadriceps', 'barbell', 'standing',
   'Set the bar across your upper back (not your neck), grip it firmly and stand with your feet about shoulder-width apart, toes turned slightly out. Take a breath, brace your stomach and sit down between your heels by bending your hips and knees together, chest up and knees in line with your toes. Go down until your thighs are at least parallel to the floor if you can keep your back flat, then drive up through your whole foot. Squat inside a rack with the safety bars set just below your lowest position.',
   'The king of leg exercises: builds the thighs and glutes, strengthens the whole body and carries over to running and jumping.'),
  ('Goblet squat', 'Goblet squat', 'legs', 'Quadriceps', 'dumbbell', 'standing',
   'Hold one dumbbell upright against your chest with both hands under the top plate, feet a little wider than your shoulders. Squat down between your heels, keeping your chest up and your elbows inside your knees, until your thighs are at least parallel to the floor. Stand back up by pushing through your whole foot. If a full squat is too deep, sit down to a chair and stand up again.',
   'The easiest way to learn a good squat; builds the thighs and glutes with a single dumbbell or kettlebell.'),
  ('Body-weight squat', 'Body-weight squat', 'legs', 'Quadriceps', 'body weight', 'standing',
   'Stand with your feet shoulder-width apart and your arms in front of you for balance. Push your hips back and bend your knees to lower yourself as if sitting on a low chair, keeping your heels down and your knees over your toes. Stand back up to full height and squeeze your glutes at the top.',
   'Builds leg strength and mobility anywhere; the base of every kind of squat.'),
  ('Sit-to-stand', 'Sit-to-stand', 'legs', 'Quadriceps', 'body weight', 'seated',
   'Sit near the front of a sturdy chair with your feet flat and hip-width apart and your arms crossed on your chest. Lean forward slightly and stand up fully by pushing through your heels, then sit back down slowly with control. Use your hands on the armrests at first if you need to.',
   'Builds the leg strength needed to get up from a chair, climb stairs and stay independent; ideal for older trainees.'),
  ('Leg press', 'Leg press', 'legs', 'Quadriceps', 'machine', 'seated',
   'Sit in the machine with your back flat against the pad and your feet shoulder-width apart in the middle of the platform. Release the safety stops and lower the platform by bending your knees toward your chest, stopping before your lower back starts to lift off the pad. Press the platform back up without snapping your knees into a lock, and set the stops again when you finish.',
   'Builds the thighs and glutes with a heavy load while the machine supports your back.'),
  ('Leg extension', 'Leg extension', 'legs', 'Quadriceps', 'machine', 'seated',
   'Sit in the machine with your knees lined up with the machine''s pivot and the pad resting on your lower shins. Straighten your legs until your knees are almost straight, squeeze your thighs for a moment, then lower slowly. Hold the handles to keep your hips down on the seat.',
   'Isolates the quadriceps; builds the thighs and strengthens the knee in a controlled way.'),
  ('Lying leg curl', 'Lying leg curl', 'legs', 'Hamstrings', 'machine', 'face down',
   'Lie face down on the machine with your knees just off the edge of the pad and the roller resting just above your heels. Curl your heels toward your glutes as far as you can, keeping your hips pressed into the pad. Lower slowly until your legs are nearly straight.',
   'Isolates the hamstrings, which protects the knees and helps prevent hamstring strains in sprinting sports.'),
  ('Romanian deadlift', 'Romanian deadlift', 'legs', 'Hamstrings', 'barbell', 'standing',
   'Stand holding the bar at your thighs with an overhand grip, feet hip-width apart and knees slightly bent. Push your hips back and let the bar slide down the front of your legs with your back flat until you feel a strong stretch in your hamstrings, usually just below the knees. Drive your hips forward to stand back up, keeping the bar close to your body.',
   'Builds strong hamstrings and glutes and teaches the hip hinge used in lifting, jumping and sprinting.'),
  ('Dumbbell Romanian deadlift', 'Dumbbell Romanian deadlift', 'legs', 'Hamstrings', 'dumbbell', 'standing',
   'Stand holding a dumbbell in each hand in front of your thighs with your knees slightly bent. Hinge at the hips and slide the dumbbells down your legs with a flat back until you feel a stretch in your hamstrings. Squeeze your glutes and push your hips forward to return to standing.',
   'A home-friendly hip hinge for the hamstrings, glutes and lower back.'),
  ('Walking lunge', 'Walking lunge', 'legs', 'Quadriceps', 'dumbbell', 'standing',
   'Stand tall, holding a dumbbell in each hand at your sides or no weight at first. Take a long step forward and lower your back knee toward the floor until both knees are bent about 90 degrees, front knee over the ankle. Push through your front heel and bring the back foot through into the next step; each step counts as one repetition. If your balance is unsure, lunge in place next to a wall or chair you can touch.',
   'Builds the thighs and glutes one leg at a time and improves balance and stride strength.'),
  ('Reverse lunge', 'Reverse lunge', 'legs', 'Glutes', 'body weight', 'standing',
   'Stand with your feet hip-width apart. Step one foot back and lower your back knee toward the floor until both knees are bent about 90 degrees, keeping your upper body upright. Push through the front heel to return to standing and alternate legs, holding a chair or wall for balance if you need to.',
   'A knee-friendly lunge that strengthens the glutes and thighs and improves balance.'),
  ('Bulgarian split squat', 'Bulgarian split squat', 'legs', 'Quadriceps', 'dumbbell', 'standing',
   'Stand a long stride in front of a bench or chair and rest the top of your back foot on it, holding dumbbells at your sides. Lower your back knee toward the floor by bending your front leg, keeping your upper body upright and your front knee in line with your toes. Push through the front foot to rise; finish the set, then switch legs. Start with no weight and a hand on a wall; with both feet on the floor it becomes an easier split squat.',
   'Builds strength and muscle in each leg separately and challenges balance; a favorite of athletes.'),
  ('Step-up', 'Step-up', 'legs', 'Glutes', 'step or box', 'standing',
   'Stand facing a sturdy box, bench or stair no higher than your knee. Place your whole foot on the box and push through that heel to step up until the leg is straight, without pushing off the back foot. Step down slowly with the same leg and finish the set before switching; hold dumbbells to make it harder.',
   'Builds leg and glute strength for climbing stairs and hills and is easy to do at home.'),
  ('Glute bridge', 'Glute bridge', 'legs', 'Glutes', 'body weight', 'lying',
   'Lie on your back with your knees bent and your feet flat on the floor, hip-width apart. Press through your heels and squeeze your glutes to lift your hips until your body forms a straight line from shoulders to knees. Hold for a second at the top, then lower slowly without arching your lower back.',
   'Strengthens the glutes and hamstrings and eases strain on the lower back; safe at every age.'),
  ('Barbell hip thrust', 'Barbell hip thrust', 'legs', 'Glutes', 'barbell', 'lying',
   'Sit on the floor with your upper back against the edge of a bench and a padded barbell across your hips, knees bent and feet flat. Drive through your heels to lift your hips until your thighs and upper body are level, chin tucked, and squeeze your glutes at the top. Lower your hips under control and repeat.',
   'Loads the glutes more directly than almost any other exercise, building hip power for sprinting and jumping.'),
  ('Sumo squat', 'Sumo squat', 'legs', 'Inner thigh', 'dumbbell', 'standing',
   'Stand with your feet wide apart and your toes turned out, holding one dumbbell by its top end between your legs. Squat straight down, pushing your knees out in line with your toes and keeping your chest up. Stand back up by squeezing your glutes and inner thighs.',
   'Works the inner thighs and glutes more than a normal squat and is easy on the lower back.'),
  ('Side-lying leg raise', 'Side-lying leg raise', 'legs', 'Outer hip', 'body weight', 'on your side',
   'Lie on your side with your legs straight and stacked and your head resting on your lower arm. Keeping the top leg straight and the toes pointing forward, lift it to about 45 degrees, then lower it slowly. Do not let your hips roll backward; finish the set and switch sides.',
   'Strengthens the outer hip muscles that steady the pelvis and knees, important for balance and for runners.'),
  ('Band lateral walk', 'Band lateral walk', 'legs', 'Outer hip', 'resistance band', 'standing',
   'Place a loop band just above your knees or around your ankles and stand in a quarter squat with your feet hip-width apart. Step sideways with the leading foot, then follow with the other foot, keeping tension on the band and your toes pointing forward. Take the given number of steps in one direction, then come back.',
   'Wakes up the outer hip muscles; a good warm-up that helps protect the knees when cutting and landing.'),
  ('Standing calf raise', 'Standing calf raise', 'legs', 'Calves', 'body weight', 'standing',
   'Stand with the balls of your feet on the edge of a step, holding a rail or wall for balance, and let your heels drop below the step. Rise up onto your toes as high as you can, hold for a second, then lower slowly into a full stretch. When two legs become easy, work one leg at a time or hold a dumbbell.',
   'Strengthens the calves and Achilles tendons for walking, running and jumping.'),
  ('Seated calf raise', 'Seated calf raise', 'legs', 'Calves', 'machine', 'seated',
   'Sit in the machine with the pads resting on your lower thighs and the balls of your feet on the platform. Release the stop, lower your heels as far as is comfortable, then push up onto your toes as high as you can. Pause at the top and at the bottom of every repetition.',
   'Works the soleus, the deep calf muscle that matters for endurance running and ankle stability.'),
  ('Kettlebell swing', 'Kettlebell swing', 'legs', 'Glutes', 'kettlebell', 'standing',
   'Stand with your feet a little wider than your shoulders and the kettlebell on the floor in front of you. Hike it back between your legs by hinging at the hips with a flat back, then snap your hips forward to swing it to chest height with straight arms; the power comes from the hips, not the arms. Let it fall back between your legs and flow straight into the next swing.',
   'Builds explosive hip power and conditioning at the same time; excellent for athletes.'),
  ('Box jump', 'Box jump', 'legs', 'Quadriceps', 'step or box', 'standing',
   'Stand facing a sturdy box, about a foot away from it. Swing your arms back, dip into a quarter squat and jump up, landing softly on your whole foot in a half squat on top of the box. Stand up, step down rather than jumping down, and reset before each jump; start with a low box. Jumps are optional: without jumping, step up onto the box one foot at a time and stand tall at the top.',
   'Develops explosive leg power and safe landing technique for jumping sports.'),
  ('Squat jump', 'Squat jump', 'legs', 'Quadriceps', 'body weight', 'standing',
   'Stand with your feet shoulder-width apart, dip into a quarter to half squat and jump straight up as high as you can, swinging your arms. Land softly on the balls of your feet and roll onto your whole foot with your knees bent and in line with your toes. Pause and reset before the next jump. Jumps are optional: without jumping, squat down and rise quickly onto your toes instead.',
   'Builds jumping power for basketball, volleyball and other jumping sports with no equipment.'),
  ('Lateral bound', 'Lateral bound', 'legs', 'Glutes', 'body weight', 'standing',
   'Stand on your right leg with a slight bend in the knee. Push off sideways and jump to the left, landing softly on your left foot with the knee bent and in line with your toes, and hold the landing for a second. Bound back to the right; each landing counts as one repetition. Jumps are optional: without jumping, take a long step to the side, shift your weight onto that leg and balance for a second.',
   'Builds side-to-side power and stable one-leg landings for cutting sports, skating and skiing.'),
  ('Wall sit', 'Wall sit', 'legs', 'Quadriceps', 'body weight', 'seated',
   'Stand with your back against a wall and your feet about two feet (60 cm) in front of you, hip-width apart. Slide down until your knees are bent about 90 degrees with your knees over your ankles, and hold for the number of seconds given with your back flat against the wall. Start higher up the wall if the full depth is too hard. Log the seconds of each hold in the Repetitions box.',
   'Builds the thigh endurance that skiers and skaters need and strengthens the knees without impact.');

-- general
INSERT INTO [exercises] ([Exercise], [ExerciseNickName], [MuscleGroup], [Muscle], [EquipmentType],
  [Position], [Description], [Benefit]) VALUES
  ('Brisk walking', 'Brisk walking', 'general', 'Heart and lungs', 'none', 'standing',
   'Walk at a pace that makes you breathe harder but still lets you talk in short sentences. Stand tall, swing your arms naturally and land on your heel, rolling through to push off from your toes. Start and finish with a few minutes of easy walking.',
   'The safest way to build endurance, burn calories and protect the heart; suits every age and fitness level.'),
  ('Running', 'Running', 'general', 'Heart and lungs', 'none', 'standing',
   'Run most of your runs at an easy pace at which you could still hold a conversation; in a tempo run, hold a comfortably hard pace at which you can speak only a few words at a time. Land with your feet under your body, taking short, quick steps. Keep your shoulders relaxed and swing your arms forward and back rather than across your body. Beginners should alternate one or two minutes of jogging with walking breaks and add no more than about ten percent to their weekly running time.',
   'Builds heart and lung fitness, strong legs and strong bones and needs nothing but a good pair of shoes.'),
  ('Treadmill walking', 'Treadmill walking', 'general', 'Heart and lungs', 'cardio machine', 'standing',
   'Clip the safety key to your clothing, start the belt slowly and step on, then raise the speed to a brisk walk. Walk upright with a natural arm swing, holding the handrails only for balance, never to carry your weight. Raise the incline rather than the speed to make it harder.',
   'Steady endurance training in any weather; walking uphill burns plenty of calories with little impact on the joints.'),
  ('Stationary cycling', 'Stationary cycling', 'general', 'Heart and lungs', 'cardio machine', 'seated',
   'Set the saddle so your knee stays slightly bent when the pedal is at the bottom. Pedal smoothly at 80 to 100 turns a minute against a resistance that makes you breathe harder but still lets you talk. Sit tall with relaxed shoulders and keep your knees in line with your feet.',
   'Low-impact cardio that spares the knees and back; good for beginners, heavier trainees and anyone coming back from injury.'),
  ('Outdoor cycling', 'Outdoor cycling', 'general', 'Heart and lungs', 'bicycle', 'seated',
   'Wear a helmet, check your brakes and tires, and set the saddle so your knee is slightly bent at the bottom of the pedal stroke. Ride at a steady pace at which you can still talk, shifting to an easier gear on hills to keep your pedaling smooth. Choose quiet routes and make yourself visible to traffic.',
   'Builds endurance and leg strength over long sessions with little impact, and fits easily into daily travel.'),
  ('Indoor rowing', 'Indoor rowing', 'general', 'Whole body', 'cardio machine', 'seated',
   'Strap your feet in and take the handle with straight arms. Drive with your legs first, then lean back slightly and pull the handle to your lower ribs; on the way back, straighten your arms, lean forward from the hips and only then bend your knees. Keep your back straight and aim for long, strong strokes at about 20 to 26 strokes a minute.',
   'Works the legs, back and arms together while building endurance, with no impact on the joints.'),
  ('Elliptical trainer', 'Elliptical trainer', 'general', 'Heart and lungs', 'cardio machine', 'standing',
   'Step on, hold the moving handles and begin striding smoothly with your feet flat on the pedals. Stand tall, push and pull with your arms as you stride, and set a resistance that makes you breathe harder but still lets you talk. Raise the resistance or incline rather than the speed to make it harder.',
   'Running-like endurance training without the impact, gentle on the knees, hips and back.'),
  ('Stair climber', 'Stair climber', 'general', 'Heart and lungs', 'cardio machine', 'standing',
   'Step on and start at a slow pace, standing upright with your whole foot on each step. Hold the rails lightly for balance only; leaning on them takes the work away from your legs. Take full steps and raise the speed gradually.',
   'Builds endurance along with strong glutes and thighs; a hard workout in a short time.'),
  ('Lap swimming', 'Lap swimming', 'general', 'Whole body', 'pool', 'face down',
   'Swim lengths at a steady, relaxed pace in any stroke you can do well, resting at the wall whenever you need to. Breathe out steadily under water and take quick breaths in, keeping your body long and flat in the water. Beginners can alternate lengths of swimming with lengths of kicking with a board or walking in the shallow end.',
   'Whole-body endurance training with no impact; excellent for sore joints and for recovery days.'),
  ('Jump rope', 'Jump rope', 'general', 'Heart and lungs', 'jump rope', 'standing',
   'Hold the handles at hip height with your elbows close to your sides and turn the rope with your wrists, not your arms. Jump just high enough to clear the rope, landing softly on the balls of your feet with your knees slightly bent. Work in rounds, for example 30 seconds of jumping and 30 seconds of rest, for the minutes given. Without jumping, march or jog on the spot while you turn your wrists as if holding the rope.',
   'Fast, portable cardio that also builds foot speed, coordination and calf strength for court and ring sports.'),
  ('Sprint intervals', 'Sprint intervals', 'general', 'Heart and lungs', 'none', 'standing',
   'After at least ten minutes of easy jogging and drills, run a hard but controlled sprint of 15 to 30 seconds, then walk or jog slowly until you have recovered. Repeat for the minutes given and cool down with easy jogging. End the session when your speed clearly drops, and sprint only when you are warm and free of leg pain. If running fast is not for you, walk as briskly as you can instead.',
   'Builds speed and the ability to recover between bursts of effort, as needed in most team sports.'),
  ('Shuttle run', 'Shuttle run', 'general', 'Heart and lungs', 'none', 'standing',
   'Mark two lines 5 to 10 yards (meters) apart. Sprint to the far line, touch it with your hand by bending at the knees and hips, turn and sprint back; three or four lengths make one run. Rest at least as long as the run took and repeat for the minutes given. If running is not for you, walk the lengths briskly.',
   'Trains acceleration, braking and changes of direction for court and field sports.'),
  ('Burpee', 'Burpee', 'general', 'Whole body', 'body weight', 'standing',
   'From standing, squat and place your hands on the floor, jump or step your feet back to a push-up position, then jump or step them forward to your hands and stand or jump up. Keep your body straight in the push-up position and land softly. Without jumping, step back and forward one foot at a time and stand up, with your hands on a bench or chair if the floor is too far. Work in rounds of 20 to 30 seconds with equal rest for the minutes given.',
   'A whole-body conditioning exercise that raises the heart rate quickly with no equipment.'),
  ('Jumping jacks', 'Jumping jacks', 'general', 'Whole body', 'body weight', 'standing',
   'Stand with your feet together and your arms at your sides. Jump your feet out wider than your shoulders while raising your arms overhead, then jump back to the start, staying light on the balls of your feet. Without jumping, for a low-impact version, step one foot out at a time instead.',
   'A simple way to warm up and raise the heart rate anywhere.'),
  ('Mountain climbers', 'Mountain climbers', 'general', 'Whole body', 'body weight', 'face down',
   'Start in a push-up position with your hands under your shoulders and your body straight. Drive one knee toward your chest, then switch legs quickly as if running in place, keeping your hips low and level. Work in rounds of 20 to 30 seconds with equal rest for the minutes given.',
   'Conditions the heart and lungs while training the core and shoulders.'),
  ('Balance practice', 'Balance practice', 'general', 'Whole body', 'none', 'standing',
   'Stand next to a counter or a sturdy chair you can hold if you wobble. Stand on one foot for up to 30 seconds, then the other; then walk ten steps heel to toe along a straight line and back. Make it harder only when it feels easy: let go of the support, turn your head slowly from side to side, or close your eyes while you hold on. Keep going for the minutes given.',
   'Trains the reflexes and the small hip and ankle muscles that keep you steady, which helps prevent falls at any age and keeps skiers and field players on their feet.'),
  ('Joint mobility', 'Joint mobility', 'general', 'Whole body', 'none', 'standing',
   'Move each joint slowly through a comfortable range, about ten times each: roll your shoulders, circle your arms, turn your upper body from side to side, swing each leg forward and back while holding a support, and circle your ankles. Finish on hands and knees, gently rounding and then arching your back. Move without bouncing and never into pain, for the minutes given.',
   'Keeps the joints moving freely, eases stiffness after sitting or training and makes everyday movements and the other exercises easier.');

-- Starting workload: one row per set, up to six sets per level, Weight 0 (the
-- trainee picks a weight that makes the last repetitions hard but clean).
-- Reps counts repetitions, except:
--   holds and carries (plank, side plank, hollow body hold, wall sit, farmer's
--   carry): Reps is seconds per set;
--   "general" (cardio) exercises: one row per level, Reps is minutes.

INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Barbell overhead press', 1, 10, 0), ('Barbell overhead press', 1, 10, 0),
  ('Barbell overhead press', 2, 10, 0), ('Barbell overhead press', 2, 10, 0), ('Barbell overhead press', 2, 10, 0),
  ('Barbell overhead press', 3, 10, 0), ('Barbell overhead press', 3, 8, 0), ('Barbell overhead press', 3, 8, 0),
  ('Barbell overhead press', 4, 8, 0), ('Barbell overhead press', 4, 8, 0), ('Barbell overhead press', 4, 6, 0), ('Barbell overhead press', 4, 6, 0),
  ('Barbell overhead press', 5, 8, 0), ('Barbell overhead press', 5, 6, 0), ('Barbell overhead press', 5, 5, 0), ('Barbell overhead press', 5, 5, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Seated dumbbell shoulder press', 1, 12, 0), ('Seated dumbbell shoulder press', 1, 12, 0),
  ('Seated dumbbell shoulder press', 2, 12, 0), ('Seated dumbbell shoulder press', 2, 12, 0), ('Seated dumbbell shoulder press', 2, 12, 0),
  ('Seated dumbbell shoulder press', 3, 12, 0), ('Seated dumbbell shoulder press', 3, 10, 0), ('Seated dumbbell shoulder press', 3, 10, 0),
  ('Seated dumbbell shoulder press', 4, 12, 0), ('Seated dumbbell shoulder press', 4, 10, 0), ('Seated dumbbell shoulder press', 4, 10, 0), ('Seated dumbbell shoulder press', 4, 8, 0),
  ('Seated dumbbell shoulder press', 5, 12, 0), ('Seated dumbbell shoulder press', 5, 10, 0), ('Seated dumbbell shoulder press', 5, 10, 0), ('Seated dumbbell shoulder press', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Machine shoulder press', 1, 12, 0), ('Machine shoulder press', 1, 12, 0),
  ('Machine shoulder press', 2, 12, 0), ('Machine shoulder press', 2, 12, 0), ('Machine shoulder press', 2, 12, 0),
  ('Machine shoulder press', 3, 12, 0), ('Machine shoulder press', 3, 10, 0), ('Machine shoulder press', 3, 10, 0),
  ('Machine shoulder press', 4, 12, 0), ('Machine shoulder press', 4, 10, 0), ('Machine shoulder press', 4, 10, 0), ('Machine shoulder press', 4, 8, 0),
  ('Machine shoulder press', 5, 12, 0), ('Machine shoulder press', 5, 10, 0), ('Machine shoulder press', 5, 10, 0), ('Machine shoulder press', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Dumbbell lateral raise', 1, 12, 0), ('Dumbbell lateral raise', 1, 12, 0),
  ('Dumbbell lateral raise', 2, 12, 0), ('Dumbbell lateral raise', 2, 12, 0), ('Dumbbell lateral raise', 2, 12, 0),
  ('Dumbbell lateral raise', 3, 15, 0), ('Dumbbell lateral raise', 3, 12, 0), ('Dumbbell lateral raise', 3, 12, 0),
  ('Dumbbell lateral raise', 4, 15, 0), ('Dumbbell lateral raise', 4, 12, 0), ('Dumbbell lateral raise', 4, 10, 0),
  ('Dumbbell lateral raise', 5, 15, 0), ('Dumbbell lateral raise', 5, 12, 0), ('Dumbbell lateral raise', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Dumbbell front raise', 1, 12, 0), ('Dumbbell front raise', 1, 12, 0),
  ('Dumbbell front raise', 2, 12, 0), ('Dumbbell front raise', 2, 12, 0), ('Dumbbell front raise', 2, 12, 0),
  ('Dumbbell front raise', 3, 15, 0), ('Dumbbell front raise', 3, 12, 0), ('Dumbbell front raise', 3, 12, 0),
  ('Dumbbell front raise', 4, 15, 0), ('Dumbbell front raise', 4, 12, 0), ('Dumbbell front raise', 4, 10, 0),
  ('Dumbbell front raise', 5, 15, 0), ('Dumbbell front raise', 5, 12, 0), ('Dumbbell front raise', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Bent-over reverse fly', 1, 12, 0), ('Bent-over reverse fly', 1, 12, 0),
  ('Bent-over reverse fly', 2, 12, 0), ('Bent-over reverse fly', 2, 12, 0), ('Bent-over reverse fly', 2, 12, 0),
  ('Bent-over reverse fly', 3, 15, 0), ('Bent-over reverse fly', 3, 12, 0), ('Bent-over reverse fly', 3, 12, 0),
  ('Bent-over reverse fly', 4, 15, 0), ('Bent-over reverse fly', 4, 12, 0), ('Bent-over reverse fly', 4, 10, 0),
  ('Bent-over reverse fly', 5, 15, 0), ('Bent-over reverse fly', 5, 12, 0), ('Bent-over reverse fly', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Face pull', 1, 12, 0), ('Face pull', 1, 12, 0),
  ('Face pull', 2, 12, 0), ('Face pull', 2, 12, 0), ('Face pull', 2, 12, 0),
  ('Face pull', 3, 15, 0), ('Face pull', 3, 12, 0), ('Face pull', 3, 12, 0),
  ('Face pull', 4, 15, 0), ('Face pull', 4, 12, 0), ('Face pull', 4, 10, 0),
  ('Face pull', 5, 15, 0), ('Face pull', 5, 12, 0), ('Face pull', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Band pull-apart', 1, 12, 0), ('Band pull-apart', 1, 12, 0),
  ('Band pull-apart', 2, 15, 0), ('Band pull-apart', 2, 15, 0),
  ('Band pull-apart', 3, 15, 0), ('Band pull-apart', 3, 15, 0), ('Band pull-apart', 3, 15, 0),
  ('Band pull-apart', 4, 20, 0), ('Band pull-apart', 4, 20, 0),
  ('Band pull-apart', 5, 25, 0), ('Band pull-apart', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Band external rotation', 1, 12, 0), ('Band external rotation', 1, 12, 0),
  ('Band external rotation', 2, 15, 0), ('Band external rotation', 2, 15, 0),
  ('Band external rotation', 3, 15, 0), ('Band external rotation', 3, 15, 0), ('Band external rotation', 3, 15, 0),
  ('Band external rotation', 4, 20, 0), ('Band external rotation', 4, 20, 0),
  ('Band external rotation', 5, 25, 0), ('Band external rotation', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Pike push-up', 1, 3, 0), ('Pike push-up', 1, 3, 0),
  ('Pike push-up', 2, 5, 0), ('Pike push-up', 2, 5, 0), ('Pike push-up', 2, 5, 0),
  ('Pike push-up', 3, 6, 0), ('Pike push-up', 3, 6, 0), ('Pike push-up', 3, 6, 0),
  ('Pike push-up', 4, 8, 0), ('Pike push-up', 4, 8, 0), ('Pike push-up', 4, 8, 0), ('Pike push-up', 4, 8, 0),
  ('Pike push-up', 5, 10, 0), ('Pike push-up', 5, 10, 0), ('Pike push-up', 5, 8, 0), ('Pike push-up', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Pull-up', 1, 3, 0), ('Pull-up', 1, 3, 0),
  ('Pull-up', 2, 5, 0), ('Pull-up', 2, 5, 0), ('Pull-up', 2, 5, 0),
  ('Pull-up', 3, 6, 0), ('Pull-up', 3, 6, 0), ('Pull-up', 3, 6, 0),
  ('Pull-up', 4, 8, 0), ('Pull-up', 4, 8, 0), ('Pull-up', 4, 8, 0), ('Pull-up', 4, 8, 0),
  ('Pull-up', 5, 10, 0), ('Pull-up', 5, 10, 0), ('Pull-up', 5, 8, 0), ('Pull-up', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Chin-up', 1, 3, 0), ('Chin-up', 1, 3, 0),
  ('Chin-up', 2, 5, 0), ('Chin-up', 2, 5, 0), ('Chin-up', 2, 5, 0),
  ('Chin-up', 3, 6, 0), ('Chin-up', 3, 6, 0), ('Chin-up', 3, 6, 0),
  ('Chin-up', 4, 8, 0), ('Chin-up', 4, 8, 0), ('Chin-up', 4, 8, 0), ('Chin-up', 4, 8, 0),
  ('Chin-up', 5, 10, 0), ('Chin-up', 5, 10, 0), ('Chin-up', 5, 8, 0), ('Chin-up', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Lat pulldown', 1, 12, 0), ('Lat pulldown', 1, 12, 0),
  ('Lat pulldown', 2, 12, 0), ('Lat pulldown', 2, 12, 0), ('Lat pulldown', 2, 12, 0),
  ('Lat pulldown', 3, 12, 0), ('Lat pulldown', 3, 10, 0), ('Lat pulldown', 3, 10, 0),
  ('Lat pulldown', 4, 12, 0), ('Lat pulldown', 4, 10, 0), ('Lat pulldown', 4, 10, 0), ('Lat pulldown', 4, 8, 0),
  ('Lat pulldown', 5, 12, 0), ('Lat pulldown', 5, 10, 0), ('Lat pulldown', 5, 10, 0), ('Lat pulldown', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Seated cable row', 1, 12, 0), ('Seated cable row', 1, 12, 0),
  ('Seated cable row', 2, 12, 0), ('Seated cable row', 2, 12, 0), ('Seated cable row', 2, 12, 0),
  ('Seated cable row', 3, 12, 0), ('Seated cable row', 3, 10, 0), ('Seated cable row', 3, 10, 0),
  ('Seated cable row', 4, 12, 0), ('Seated cable row', 4, 10, 0), ('Seated cable row', 4, 10, 0), ('Seated cable row', 4, 8, 0),
  ('Seated cable row', 5, 12, 0), ('Seated cable row', 5, 10, 0), ('Seated cable row', 5, 10, 0), ('Seated cable row', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Barbell bent-over row', 1, 10, 0), ('Barbell bent-over row', 1, 10, 0),
  ('Barbell bent-over row', 2, 10, 0), ('Barbell bent-over row', 2, 10, 0), ('Barbell bent-over row', 2, 10, 0),
  ('Barbell bent-over row', 3, 10, 0), ('Barbell bent-over row', 3, 8, 0), ('Barbell bent-over row', 3, 8, 0),
  ('Barbell bent-over row', 4, 8, 0), ('Barbell bent-over row', 4, 8, 0), ('Barbell bent-over row', 4, 6, 0), ('Barbell bent-over row', 4, 6, 0),
  ('Barbell bent-over row', 5, 8, 0), ('Barbell bent-over row', 5, 6, 0), ('Barbell bent-over row', 5, 5, 0), ('Barbell bent-over row', 5, 5, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('One-arm dumbbell row', 1, 12, 0), ('One-arm dumbbell row', 1, 12, 0),
  ('One-arm dumbbell row', 2, 12, 0), ('One-arm dumbbell row', 2, 12, 0), ('One-arm dumbbell row', 2, 12, 0),
  ('One-arm dumbbell row', 3, 12, 0), ('One-arm dumbbell row', 3, 10, 0), ('One-arm dumbbell row', 3, 10, 0),
  ('One-arm dumbbell row', 4, 12, 0), ('One-arm dumbbell row', 4, 10, 0), ('One-arm dumbbell row', 4, 10, 0), ('One-arm dumbbell row', 4, 8, 0),
  ('One-arm dumbbell row', 5, 12, 0), ('One-arm dumbbell row', 5, 10, 0), ('One-arm dumbbell row', 5, 10, 0), ('One-arm dumbbell row', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Band row', 1, 12, 0), ('Band row', 1, 12, 0),
  ('Band row', 2, 12, 0), ('Band row', 2, 12, 0), ('Band row', 2, 12, 0),
  ('Band row', 3, 12, 0), ('Band row', 3, 10, 0), ('Band row', 3, 10, 0),
  ('Band row', 4, 12, 0), ('Band row', 4, 10, 0), ('Band row', 4, 10, 0), ('Band row', 4, 8, 0),
  ('Band row', 5, 12, 0), ('Band row', 5, 10, 0), ('Band row', 5, 10, 0), ('Band row', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Dumbbell shrug', 1, 12, 0), ('Dumbbell shrug', 1, 12, 0),
  ('Dumbbell shrug', 2, 12, 0), ('Dumbbell shrug', 2, 12, 0), ('Dumbbell shrug', 2, 12, 0),
  ('Dumbbell shrug', 3, 15, 0), ('Dumbbell shrug', 3, 12, 0), ('Dumbbell shrug', 3, 12, 0),
  ('Dumbbell shrug', 4, 15, 0), ('Dumbbell shrug', 4, 12, 0), ('Dumbbell shrug', 4, 10, 0),
  ('Dumbbell shrug', 5, 15, 0), ('Dumbbell shrug', 5, 12, 0), ('Dumbbell shrug', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Barbell deadlift', 1, 5, 0), ('Barbell deadlift', 1, 5, 0),
  ('Barbell deadlift', 2, 5, 0), ('Barbell deadlift', 2, 5, 0), ('Barbell deadlift', 2, 5, 0),
  ('Barbell deadlift', 3, 6, 0), ('Barbell deadlift', 3, 5, 0), ('Barbell deadlift', 3, 5, 0),
  ('Barbell deadlift', 4, 6, 0), ('Barbell deadlift', 4, 5, 0), ('Barbell deadlift', 4, 5, 0), ('Barbell deadlift', 4, 5, 0),
  ('Barbell deadlift', 5, 8, 0), ('Barbell deadlift', 5, 6, 0), ('Barbell deadlift', 5, 5, 0), ('Barbell deadlift', 5, 5, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Back extension', 1, 12, 0), ('Back extension', 1, 12, 0),
  ('Back extension', 2, 15, 0), ('Back extension', 2, 15, 0),
  ('Back extension', 3, 15, 0), ('Back extension', 3, 15, 0), ('Back extension', 3, 15, 0),
  ('Back extension', 4, 20, 0), ('Back extension', 4, 20, 0), ('Back extension', 4, 20, 0),
  ('Back extension', 5, 25, 0), ('Back extension', 5, 25, 0), ('Back extension', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Superman', 1, 8, 0), ('Superman', 1, 8, 0),
  ('Superman', 2, 10, 0), ('Superman', 2, 10, 0), ('Superman', 2, 10, 0),
  ('Superman', 3, 12, 0), ('Superman', 3, 12, 0), ('Superman', 3, 12, 0),
  ('Superman', 4, 15, 0), ('Superman', 4, 15, 0), ('Superman', 4, 15, 0),
  ('Superman', 5, 20, 0), ('Superman', 5, 20, 0), ('Superman', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Barbell bench press', 1, 10, 0), ('Barbell bench press', 1, 10, 0),
  ('Barbell bench press', 2, 10, 0), ('Barbell bench press', 2, 10, 0), ('Barbell bench press', 2, 10, 0),
  ('Barbell bench press', 3, 10, 0), ('Barbell bench press', 3, 8, 0), ('Barbell bench press', 3, 8, 0),
  ('Barbell bench press', 4, 8, 0), ('Barbell bench press', 4, 8, 0), ('Barbell bench press', 4, 6, 0), ('Barbell bench press', 4, 6, 0),
  ('Barbell bench press', 5, 8, 0), ('Barbell bench press', 5, 6, 0), ('Barbell bench press', 5, 5, 0), ('Barbell bench press', 5, 5, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Incline dumbbell press', 1, 12, 0), ('Incline dumbbell press', 1, 12, 0),
  ('Incline dumbbell press', 2, 12, 0), ('Incline dumbbell press', 2, 12, 0), ('Incline dumbbell press', 2, 12, 0),
  ('Incline dumbbell press', 3, 12, 0), ('Incline dumbbell press', 3, 10, 0), ('Incline dumbbell press', 3, 10, 0),
  ('Incline dumbbell press', 4, 12, 0), ('Incline dumbbell press', 4, 10, 0), ('Incline dumbbell press', 4, 10, 0), ('Incline dumbbell press', 4, 8, 0),
  ('Incline dumbbell press', 5, 12, 0), ('Incline dumbbell press', 5, 10, 0), ('Incline dumbbell press', 5, 10, 0), ('Incline dumbbell press', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Dumbbell bench press', 1, 12, 0), ('Dumbbell bench press', 1, 12, 0),
  ('Dumbbell bench press', 2, 12, 0), ('Dumbbell bench press', 2, 12, 0), ('Dumbbell bench press', 2, 12, 0),
  ('Dumbbell bench press', 3, 12, 0), ('Dumbbell bench press', 3, 10, 0), ('Dumbbell bench press', 3, 10, 0),
  ('Dumbbell bench press', 4, 12, 0), ('Dumbbell bench press', 4, 10, 0), ('Dumbbell bench press', 4, 10, 0), ('Dumbbell bench press', 4, 8, 0),
  ('Dumbbell bench press', 5, 12, 0), ('Dumbbell bench press', 5, 10, 0), ('Dumbbell bench press', 5, 10, 0), ('Dumbbell bench press', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Dumbbell floor press', 1, 12, 0), ('Dumbbell floor press', 1, 12, 0),
  ('Dumbbell floor press', 2, 12, 0), ('Dumbbell floor press', 2, 12, 0), ('Dumbbell floor press', 2, 12, 0),
  ('Dumbbell floor press', 3, 12, 0), ('Dumbbell floor press', 3, 10, 0), ('Dumbbell floor press', 3, 10, 0),
  ('Dumbbell floor press', 4, 12, 0), ('Dumbbell floor press', 4, 10, 0), ('Dumbbell floor press', 4, 10, 0), ('Dumbbell floor press', 4, 8, 0),
  ('Dumbbell floor press', 5, 12, 0), ('Dumbbell floor press', 5, 10, 0), ('Dumbbell floor press', 5, 10, 0), ('Dumbbell floor press', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Dumbbell fly', 1, 12, 0), ('Dumbbell fly', 1, 12, 0),
  ('Dumbbell fly', 2, 12, 0), ('Dumbbell fly', 2, 12, 0), ('Dumbbell fly', 2, 12, 0),
  ('Dumbbell fly', 3, 15, 0), ('Dumbbell fly', 3, 12, 0), ('Dumbbell fly', 3, 12, 0),
  ('Dumbbell fly', 4, 15, 0), ('Dumbbell fly', 4, 12, 0), ('Dumbbell fly', 4, 10, 0),
  ('Dumbbell fly', 5, 15, 0), ('Dumbbell fly', 5, 12, 0), ('Dumbbell fly', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Cable crossover', 1, 12, 0), ('Cable crossover', 1, 12, 0),
  ('Cable crossover', 2, 12, 0), ('Cable crossover', 2, 12, 0), ('Cable crossover', 2, 12, 0),
  ('Cable crossover', 3, 15, 0), ('Cable crossover', 3, 12, 0), ('Cable crossover', 3, 12, 0),
  ('Cable crossover', 4, 15, 0), ('Cable crossover', 4, 12, 0), ('Cable crossover', 4, 10, 0),
  ('Cable crossover', 5, 15, 0), ('Cable crossover', 5, 12, 0), ('Cable crossover', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Machine chest press', 1, 12, 0), ('Machine chest press', 1, 12, 0),
  ('Machine chest press', 2, 12, 0), ('Machine chest press', 2, 12, 0), ('Machine chest press', 2, 12, 0),
  ('Machine chest press', 3, 12, 0), ('Machine chest press', 3, 10, 0), ('Machine chest press', 3, 10, 0),
  ('Machine chest press', 4, 12, 0), ('Machine chest press', 4, 10, 0), ('Machine chest press', 4, 10, 0), ('Machine chest press', 4, 8, 0),
  ('Machine chest press', 5, 12, 0), ('Machine chest press', 5, 10, 0), ('Machine chest press', 5, 10, 0), ('Machine chest press', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Floor push-up', 1, 8, 0), ('Floor push-up', 1, 8, 0),
  ('Floor push-up', 2, 10, 0), ('Floor push-up', 2, 10, 0), ('Floor push-up', 2, 10, 0),
  ('Floor push-up', 3, 12, 0), ('Floor push-up', 3, 12, 0), ('Floor push-up', 3, 12, 0),
  ('Floor push-up', 4, 15, 0), ('Floor push-up', 4, 15, 0), ('Floor push-up', 4, 15, 0),
  ('Floor push-up', 5, 20, 0), ('Floor push-up', 5, 20, 0), ('Floor push-up', 5, 20, 0), ('Floor push-up', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Knee push-up', 1, 8, 0), ('Knee push-up', 1, 8, 0),
  ('Knee push-up', 2, 10, 0), ('Knee push-up', 2, 10, 0), ('Knee push-up', 2, 10, 0),
  ('Knee push-up', 3, 12, 0), ('Knee push-up', 3, 12, 0), ('Knee push-up', 3, 12, 0),
  ('Knee push-up', 4, 12, 0), ('Knee push-up', 4, 12, 0), ('Knee push-up', 4, 12, 0),
  ('Knee push-up', 5, 14, 0), ('Knee push-up', 5, 14, 0), ('Knee push-up', 5, 14, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Incline push-up', 1, 8, 0), ('Incline push-up', 1, 8, 0),
  ('Incline push-up', 2, 10, 0), ('Incline push-up', 2, 10, 0), ('Incline push-up', 2, 10, 0),
  ('Incline push-up', 3, 12, 0), ('Incline push-up', 3, 12, 0), ('Incline push-up', 3, 12, 0),
  ('Incline push-up', 4, 15, 0), ('Incline push-up', 4, 15, 0), ('Incline push-up', 4, 15, 0),
  ('Incline push-up', 5, 20, 0), ('Incline push-up', 5, 20, 0), ('Incline push-up', 5, 20, 0), ('Incline push-up', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Chest dip', 1, 3, 0), ('Chest dip', 1, 3, 0),
  ('Chest dip', 2, 5, 0), ('Chest dip', 2, 5, 0), ('Chest dip', 2, 5, 0),
  ('Chest dip', 3, 6, 0), ('Chest dip', 3, 6, 0), ('Chest dip', 3, 6, 0),
  ('Chest dip', 4, 8, 0), ('Chest dip', 4, 8, 0), ('Chest dip', 4, 8, 0), ('Chest dip', 4, 8, 0),
  ('Chest dip', 5, 10, 0), ('Chest dip', 5, 10, 0), ('Chest dip', 5, 8, 0), ('Chest dip', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Band chest press', 1, 12, 0), ('Band chest press', 1, 12, 0),
  ('Band chest press', 2, 12, 0), ('Band chest press', 2, 12, 0), ('Band chest press', 2, 12, 0),
  ('Band chest press', 3, 12, 0), ('Band chest press', 3, 10, 0), ('Band chest press', 3, 10, 0),
  ('Band chest press', 4, 12, 0), ('Band chest press', 4, 10, 0), ('Band chest press', 4, 10, 0), ('Band chest press', 4, 8, 0),
  ('Band chest press', 5, 12, 0), ('Band chest press', 5, 10, 0), ('Band chest press', 5, 10, 0), ('Band chest press', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Barbell curl', 1, 12, 0), ('Barbell curl', 1, 12, 0),
  ('Barbell curl', 2, 12, 0), ('Barbell curl', 2, 12, 0), ('Barbell curl', 2, 12, 0),
  ('Barbell curl', 3, 12, 0), ('Barbell curl', 3, 10, 0), ('Barbell curl', 3, 10, 0),
  ('Barbell curl', 4, 12, 0), ('Barbell curl', 4, 10, 0), ('Barbell curl', 4, 10, 0),
  ('Barbell curl', 5, 12, 0), ('Barbell curl', 5, 10, 0), ('Barbell curl', 5, 10, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Dumbbell curl', 1, 12, 0), ('Dumbbell curl', 1, 12, 0),
  ('Dumbbell curl', 2, 12, 0), ('Dumbbell curl', 2, 12, 0), ('Dumbbell curl', 2, 12, 0),
  ('Dumbbell curl', 3, 15, 0), ('Dumbbell curl', 3, 12, 0), ('Dumbbell curl', 3, 12, 0),
  ('Dumbbell curl', 4, 15, 0), ('Dumbbell curl', 4, 12, 0), ('Dumbbell curl', 4, 10, 0),
  ('Dumbbell curl', 5, 15, 0), ('Dumbbell curl', 5, 12, 0), ('Dumbbell curl', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Hammer curl', 1, 12, 0), ('Hammer curl', 1, 12, 0),
  ('Hammer curl', 2, 12, 0), ('Hammer curl', 2, 12, 0), ('Hammer curl', 2, 12, 0),
  ('Hammer curl', 3, 15, 0), ('Hammer curl', 3, 12, 0), ('Hammer curl', 3, 12, 0),
  ('Hammer curl', 4, 15, 0), ('Hammer curl', 4, 12, 0), ('Hammer curl', 4, 10, 0),
  ('Hammer curl', 5, 15, 0), ('Hammer curl', 5, 12, 0), ('Hammer curl', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Band curl', 1, 12, 0), ('Band curl', 1, 12, 0),
  ('Band curl', 2, 12, 0), ('Band curl', 2, 12, 0), ('Band curl', 2, 12, 0),
  ('Band curl', 3, 15, 0), ('Band curl', 3, 12, 0), ('Band curl', 3, 12, 0),
  ('Band curl', 4, 15, 0), ('Band curl', 4, 12, 0), ('Band curl', 4, 10, 0),
  ('Band curl', 5, 15, 0), ('Band curl', 5, 12, 0), ('Band curl', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Triceps pushdown', 1, 12, 0), ('Triceps pushdown', 1, 12, 0),
  ('Triceps pushdown', 2, 12, 0), ('Triceps pushdown', 2, 12, 0), ('Triceps pushdown', 2, 12, 0),
  ('Triceps pushdown', 3, 15, 0), ('Triceps pushdown', 3, 12, 0), ('Triceps pushdown', 3, 12, 0),
  ('Triceps pushdown', 4, 15, 0), ('Triceps pushdown', 4, 12, 0), ('Triceps pushdown', 4, 10, 0),
  ('Triceps pushdown', 5, 15, 0), ('Triceps pushdown', 5, 12, 0), ('Triceps pushdown', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Overhead dumbbell triceps extension', 1, 12, 0), ('Overhead dumbbell triceps extension', 1, 12, 0),
  ('Overhead dumbbell triceps extension', 2, 12, 0), ('Overhead dumbbell triceps extension', 2, 12, 0), ('Overhead dumbbell triceps extension', 2, 12, 0),
  ('Overhead dumbbell triceps extension', 3, 15, 0), ('Overhead dumbbell triceps extension', 3, 12, 0), ('Overhead dumbbell triceps extension', 3, 12, 0),
  ('Overhead dumbbell triceps extension', 4, 15, 0), ('Overhead dumbbell triceps extension', 4, 12, 0), ('Overhead dumbbell triceps extension', 4, 10, 0),
  ('Overhead dumbbell triceps extension', 5, 15, 0), ('Overhead dumbbell triceps extension', 5, 12, 0), ('Overhead dumbbell triceps extension', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Lying triceps extension', 1, 12, 0), ('Lying triceps extension', 1, 12, 0),
  ('Lying triceps extension', 2, 12, 0), ('Lying triceps extension', 2, 12, 0), ('Lying triceps extension', 2, 12, 0),
  ('Lying triceps extension', 3, 15, 0), ('Lying triceps extension', 3, 12, 0), ('Lying triceps extension', 3, 12, 0),
  ('Lying triceps extension', 4, 15, 0), ('Lying triceps extension', 4, 12, 0), ('Lying triceps extension', 4, 10, 0),
  ('Lying triceps extension', 5, 15, 0), ('Lying triceps extension', 5, 12, 0), ('Lying triceps extension', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Close-grip push-up', 1, 8, 0), ('Close-grip push-up', 1, 8, 0),
  ('Close-grip push-up', 2, 10, 0), ('Close-grip push-up', 2, 10, 0), ('Close-grip push-up', 2, 10, 0),
  ('Close-grip push-up', 3, 12, 0), ('Close-grip push-up', 3, 12, 0), ('Close-grip push-up', 3, 12, 0),
  ('Close-grip push-up', 4, 15, 0), ('Close-grip push-up', 4, 15, 0), ('Close-grip push-up', 4, 15, 0),
  ('Close-grip push-up', 5, 20, 0), ('Close-grip push-up', 5, 20, 0), ('Close-grip push-up', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Bench dip', 1, 8, 0), ('Bench dip', 1, 8, 0),
  ('Bench dip', 2, 10, 0), ('Bench dip', 2, 10, 0), ('Bench dip', 2, 10, 0),
  ('Bench dip', 3, 12, 0), ('Bench dip', 3, 12, 0), ('Bench dip', 3, 12, 0),
  ('Bench dip', 4, 15, 0), ('Bench dip', 4, 15, 0), ('Bench dip', 4, 15, 0),
  ('Bench dip', 5, 20, 0), ('Bench dip', 5, 20, 0), ('Bench dip', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Wrist curl', 1, 12, 0), ('Wrist curl', 1, 12, 0),
  ('Wrist curl', 2, 15, 0), ('Wrist curl', 2, 15, 0),
  ('Wrist curl', 3, 15, 0), ('Wrist curl', 3, 15, 0), ('Wrist curl', 3, 15, 0),
  ('Wrist curl', 4, 20, 0), ('Wrist curl', 4, 20, 0), ('Wrist curl', 4, 20, 0),
  ('Wrist curl', 5, 25, 0), ('Wrist curl', 5, 25, 0), ('Wrist curl', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Farmer''s carry', 1, 30, 0), ('Farmer''s carry', 1, 30, 0),
  ('Farmer''s carry', 2, 30, 0), ('Farmer''s carry', 2, 30, 0), ('Farmer''s carry', 2, 30, 0),
  ('Farmer''s carry', 3, 40, 0), ('Farmer''s carry', 3, 40, 0), ('Farmer''s carry', 3, 40, 0),
  ('Farmer''s carry', 4, 45, 0), ('Farmer''s carry', 4, 45, 0), ('Farmer''s carry', 4, 45, 0),
  ('Farmer''s carry', 5, 60, 0), ('Farmer''s carry', 5, 60, 0), ('Farmer''s carry', 5, 60, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Crunch', 1, 12, 0), ('Crunch', 1, 12, 0),
  ('Crunch', 2, 15, 0), ('Crunch', 2, 15, 0),
  ('Crunch', 3, 15, 0), ('Crunch', 3, 15, 0), ('Crunch', 3, 15, 0),
  ('Crunch', 4, 20, 0), ('Crunch', 4, 20, 0), ('Crunch', 4, 20, 0),
  ('Crunch', 5, 25, 0), ('Crunch', 5, 25, 0), ('Crunch', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Reverse crunch', 1, 12, 0), ('Reverse crunch', 1, 12, 0),
  ('Reverse crunch', 2, 15, 0), ('Reverse crunch', 2, 15, 0),
  ('Reverse crunch', 3, 15, 0), ('Reverse crunch', 3, 15, 0), ('Reverse crunch', 3, 15, 0),
  ('Reverse crunch', 4, 20, 0), ('Reverse crunch', 4, 20, 0), ('Reverse crunch', 4, 20, 0),
  ('Reverse crunch', 5, 25, 0), ('Reverse crunch', 5, 25, 0), ('Reverse crunch', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Bicycle crunch', 1, 12, 0), ('Bicycle crunch', 1, 12, 0),
  ('Bicycle crunch', 2, 15, 0), ('Bicycle crunch', 2, 15, 0),
  ('Bicycle crunch', 3, 15, 0), ('Bicycle crunch', 3, 15, 0), ('Bicycle crunch', 3, 15, 0),
  ('Bicycle crunch', 4, 20, 0), ('Bicycle crunch', 4, 20, 0), ('Bicycle crunch', 4, 20, 0),
  ('Bicycle crunch', 5, 25, 0), ('Bicycle crunch', 5, 25, 0), ('Bicycle crunch', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Hanging knee raise', 1, 8, 0), ('Hanging knee raise', 1, 8, 0),
  ('Hanging knee raise', 2, 10, 0), ('Hanging knee raise', 2, 10, 0), ('Hanging knee raise', 2, 10, 0),
  ('Hanging knee raise', 3, 12, 0), ('Hanging knee raise', 3, 12, 0), ('Hanging knee raise', 3, 12, 0),
  ('Hanging knee raise', 4, 15, 0), ('Hanging knee raise', 4, 15, 0), ('Hanging knee raise', 4, 15, 0),
  ('Hanging knee raise', 5, 20, 0), ('Hanging knee raise', 5, 20, 0), ('Hanging knee raise', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Plank', 1, 20, 0), ('Plank', 1, 20, 0),
  ('Plank', 2, 30, 0), ('Plank', 2, 30, 0), ('Plank', 2, 30, 0),
  ('Plank', 3, 45, 0), ('Plank', 3, 45, 0), ('Plank', 3, 45, 0),
  ('Plank', 4, 60, 0), ('Plank', 4, 60, 0), ('Plank', 4, 60, 0),
  ('Plank', 5, 60, 0), ('Plank', 5, 60, 0), ('Plank', 5, 60, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Side plank', 1, 20, 0), ('Side plank', 1, 20, 0),
  ('Side plank', 2, 30, 0), ('Side plank', 2, 30, 0), ('Side plank', 2, 30, 0),
  ('Side plank', 3, 45, 0), ('Side plank', 3, 45, 0), ('Side plank', 3, 45, 0),
  ('Side plank', 4, 60, 0), ('Side plank', 4, 60, 0), ('Side plank', 4, 60, 0),
  ('Side plank', 5, 60, 0), ('Side plank', 5, 60, 0), ('Side plank', 5, 60, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Dead bug', 1, 8, 0), ('Dead bug', 1, 8, 0),
  ('Dead bug', 2, 10, 0), ('Dead bug', 2, 10, 0), ('Dead bug', 2, 10, 0),
  ('Dead bug', 3, 12, 0), ('Dead bug', 3, 12, 0), ('Dead bug', 3, 12, 0),
  ('Dead bug', 4, 15, 0), ('Dead bug', 4, 15, 0), ('Dead bug', 4, 15, 0),
  ('Dead bug', 5, 20, 0), ('Dead bug', 5, 20, 0), ('Dead bug', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Bird dog', 1, 8, 0), ('Bird dog', 1, 8, 0),
  ('Bird dog', 2, 10, 0), ('Bird dog', 2, 10, 0), ('Bird dog', 2, 10, 0),
  ('Bird dog', 3, 12, 0), ('Bird dog', 3, 12, 0), ('Bird dog', 3, 12, 0),
  ('Bird dog', 4, 15, 0), ('Bird dog', 4, 15, 0), ('Bird dog', 4, 15, 0),
  ('Bird dog', 5, 20, 0), ('Bird dog', 5, 20, 0), ('Bird dog', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Hollow body hold', 1, 20, 0), ('Hollow body hold', 1, 20, 0),
  ('Hollow body hold', 2, 30, 0), ('Hollow body hold', 2, 30, 0), ('Hollow body hold', 2, 30, 0),
  ('Hollow body hold', 3, 45, 0), ('Hollow body hold', 3, 45, 0), ('Hollow body hold', 3, 45, 0),
  ('Hollow body hold', 4, 60, 0), ('Hollow body hold', 4, 60, 0), ('Hollow body hold', 4, 60, 0),
  ('Hollow body hold', 5, 60, 0), ('Hollow body hold', 5, 60, 0), ('Hollow body hold', 5, 60, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Russian twist', 1, 12, 0), ('Russian twist', 1, 12, 0),
  ('Russian twist', 2, 15, 0), ('Russian twist', 2, 15, 0),
  ('Russian twist', 3, 15, 0), ('Russian twist', 3, 15, 0), ('Russian twist', 3, 15, 0),
  ('Russian twist', 4, 20, 0), ('Russian twist', 4, 20, 0), ('Russian twist', 4, 20, 0),
  ('Russian twist', 5, 25, 0), ('Russian twist', 5, 25, 0), ('Russian twist', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Cable woodchop', 1, 12, 0), ('Cable woodchop', 1, 12, 0),
  ('Cable woodchop', 2, 12, 0), ('Cable woodchop', 2, 12, 0), ('Cable woodchop', 2, 12, 0),
  ('Cable woodchop', 3, 12, 0), ('Cable woodchop', 3, 10, 0), ('Cable woodchop', 3, 10, 0),
  ('Cable woodchop', 4, 12, 0), ('Cable woodchop', 4, 10, 0), ('Cable woodchop', 4, 10, 0),
  ('Cable woodchop', 5, 12, 0), ('Cable woodchop', 5, 10, 0), ('Cable woodchop', 5, 10, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Pallof press', 1, 12, 0), ('Pallof press', 1, 12, 0),
  ('Pallof press', 2, 12, 0), ('Pallof press', 2, 12, 0), ('Pallof press', 2, 12, 0),
  ('Pallof press', 3, 12, 0), ('Pallof press', 3, 10, 0), ('Pallof press', 3, 10, 0),
  ('Pallof press', 4, 12, 0), ('Pallof press', 4, 10, 0), ('Pallof press', 4, 10, 0),
  ('Pallof press', 5, 12, 0), ('Pallof press', 5, 10, 0), ('Pallof press', 5, 10, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Medicine ball rotational throw', 1, 5, 0), ('Medicine ball rotational throw', 1, 5, 0),
  ('Medicine ball rotational throw', 2, 5, 0), ('Medicine ball rotational throw', 2, 5, 0), ('Medicine ball rotational throw', 2, 5, 0),
  ('Medicine ball rotational throw', 3, 6, 0), ('Medicine ball rotational throw', 3, 6, 0), ('Medicine ball rotational throw', 3, 6, 0),
  ('Medicine ball rotational throw', 4, 6, 0), ('Medicine ball rotational throw', 4, 6, 0), ('Medicine ball rotational throw', 4, 6, 0),
  ('Medicine ball rotational throw', 5, 8, 0), ('Medicine ball rotational throw', 5, 8, 0), ('Medicine ball rotational throw', 5, 6, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Barbell back squat', 1, 10, 0), ('Barbell back squat', 1, 10, 0),
  ('Barbell back squat', 2, 10, 0), ('Barbell back squat', 2, 10, 0), ('Barbell back squat', 2, 10, 0),
  ('Barbell back squat', 3, 10, 0), ('Barbell back squat', 3, 8, 0), ('Barbell back squat', 3, 8, 0),
  ('Barbell back squat', 4, 8, 0), ('Barbell back squat', 4, 8, 0), ('Barbell back squat', 4, 6, 0), ('Barbell back squat', 4, 6, 0),
  ('Barbell back squat', 5, 8, 0), ('Barbell back squat', 5, 6, 0), ('Barbell back squat', 5, 5, 0), ('Barbell back squat', 5, 5, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Goblet squat', 1, 12, 0), ('Goblet squat', 1, 12, 0),
  ('Goblet squat', 2, 12, 0), ('Goblet squat', 2, 12, 0), ('Goblet squat', 2, 12, 0),
  ('Goblet squat', 3, 12, 0), ('Goblet squat', 3, 10, 0), ('Goblet squat', 3, 10, 0),
  ('Goblet squat', 4, 12, 0), ('Goblet squat', 4, 10, 0), ('Goblet squat', 4, 10, 0), ('Goblet squat', 4, 8, 0),
  ('Goblet squat', 5, 12, 0), ('Goblet squat', 5, 10, 0), ('Goblet squat', 5, 10, 0), ('Goblet squat', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Body-weight squat', 1, 8, 0), ('Body-weight squat', 1, 8, 0),
  ('Body-weight squat', 2, 10, 0), ('Body-weight squat', 2, 10, 0), ('Body-weight squat', 2, 10, 0),
  ('Body-weight squat', 3, 12, 0), ('Body-weight squat', 3, 12, 0), ('Body-weight squat', 3, 12, 0),
  ('Body-weight squat', 4, 15, 0), ('Body-weight squat', 4, 15, 0), ('Body-weight squat', 4, 15, 0),
  ('Body-weight squat', 5, 20, 0), ('Body-weight squat', 5, 20, 0), ('Body-weight squat', 5, 20, 0), ('Body-weight squat', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Sit-to-stand', 1, 8, 0), ('Sit-to-stand', 1, 8, 0),
  ('Sit-to-stand', 2, 10, 0), ('Sit-to-stand', 2, 10, 0), ('Sit-to-stand', 2, 10, 0),
  ('Sit-to-stand', 3, 12, 0), ('Sit-to-stand', 3, 12, 0), ('Sit-to-stand', 3, 12, 0),
  ('Sit-to-stand', 4, 15, 0), ('Sit-to-stand', 4, 15, 0), ('Sit-to-stand', 4, 15, 0),
  ('Sit-to-stand', 5, 20, 0), ('Sit-to-stand', 5, 20, 0), ('Sit-to-stand', 5, 20, 0), ('Sit-to-stand', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Leg press', 1, 10, 0), ('Leg press', 1, 10, 0),
  ('Leg press', 2, 10, 0), ('Leg press', 2, 10, 0), ('Leg press', 2, 10, 0),
  ('Leg press', 3, 10, 0), ('Leg press', 3, 8, 0), ('Leg press', 3, 8, 0),
  ('Leg press', 4, 8, 0), ('Leg press', 4, 8, 0), ('Leg press', 4, 6, 0), ('Leg press', 4, 6, 0),
  ('Leg press', 5, 8, 0), ('Leg press', 5, 6, 0), ('Leg press', 5, 5, 0), ('Leg press', 5, 5, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Leg extension', 1, 12, 0), ('Leg extension', 1, 12, 0),
  ('Leg extension', 2, 12, 0), ('Leg extension', 2, 12, 0), ('Leg extension', 2, 12, 0),
  ('Leg extension', 3, 15, 0), ('Leg extension', 3, 12, 0), ('Leg extension', 3, 12, 0),
  ('Leg extension', 4, 15, 0), ('Leg extension', 4, 12, 0), ('Leg extension', 4, 10, 0),
  ('Leg extension', 5, 15, 0), ('Leg extension', 5, 12, 0), ('Leg extension', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Lying leg curl', 1, 12, 0), ('Lying leg curl', 1, 12, 0),
  ('Lying leg curl', 2, 12, 0), ('Lying leg curl', 2, 12, 0), ('Lying leg curl', 2, 12, 0),
  ('Lying leg curl', 3, 15, 0), ('Lying leg curl', 3, 12, 0), ('Lying leg curl', 3, 12, 0),
  ('Lying leg curl', 4, 15, 0), ('Lying leg curl', 4, 12, 0), ('Lying leg curl', 4, 10, 0),
  ('Lying leg curl', 5, 15, 0), ('Lying leg curl', 5, 12, 0), ('Lying leg curl', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Romanian deadlift', 1, 8, 0), ('Romanian deadlift', 1, 8, 0),
  ('Romanian deadlift', 2, 8, 0), ('Romanian deadlift', 2, 8, 0), ('Romanian deadlift', 2, 8, 0),
  ('Romanian deadlift', 3, 10, 0), ('Romanian deadlift', 3, 8, 0), ('Romanian deadlift', 3, 8, 0),
  ('Romanian deadlift', 4, 8, 0), ('Romanian deadlift', 4, 8, 0), ('Romanian deadlift', 4, 6, 0), ('Romanian deadlift', 4, 6, 0),
  ('Romanian deadlift', 5, 8, 0), ('Romanian deadlift', 5, 6, 0), ('Romanian deadlift', 5, 5, 0), ('Romanian deadlift', 5, 5, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Dumbbell Romanian deadlift', 1, 12, 0), ('Dumbbell Romanian deadlift', 1, 12, 0),
  ('Dumbbell Romanian deadlift', 2, 12, 0), ('Dumbbell Romanian deadlift', 2, 12, 0), ('Dumbbell Romanian deadlift', 2, 12, 0),
  ('Dumbbell Romanian deadlift', 3, 12, 0), ('Dumbbell Romanian deadlift', 3, 10, 0), ('Dumbbell Romanian deadlift', 3, 10, 0),
  ('Dumbbell Romanian deadlift', 4, 12, 0), ('Dumbbell Romanian deadlift', 4, 10, 0), ('Dumbbell Romanian deadlift', 4, 10, 0), ('Dumbbell Romanian deadlift', 4, 8, 0),
  ('Dumbbell Romanian deadlift', 5, 12, 0), ('Dumbbell Romanian deadlift', 5, 10, 0), ('Dumbbell Romanian deadlift', 5, 10, 0), ('Dumbbell Romanian deadlift', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Walking lunge', 1, 8, 0), ('Walking lunge', 1, 8, 0),
  ('Walking lunge', 2, 10, 0), ('Walking lunge', 2, 10, 0), ('Walking lunge', 2, 10, 0),
  ('Walking lunge', 3, 12, 0), ('Walking lunge', 3, 12, 0), ('Walking lunge', 3, 12, 0),
  ('Walking lunge', 4, 15, 0), ('Walking lunge', 4, 15, 0), ('Walking lunge', 4, 15, 0),
  ('Walking lunge', 5, 20, 0), ('Walking lunge', 5, 20, 0), ('Walking lunge', 5, 20, 0), ('Walking lunge', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Reverse lunge', 1, 8, 0), ('Reverse lunge', 1, 8, 0),
  ('Reverse lunge', 2, 10, 0), ('Reverse lunge', 2, 10, 0), ('Reverse lunge', 2, 10, 0),
  ('Reverse lunge', 3, 12, 0), ('Reverse lunge', 3, 12, 0), ('Reverse lunge', 3, 12, 0),
  ('Reverse lunge', 4, 15, 0), ('Reverse lunge', 4, 15, 0), ('Reverse lunge', 4, 15, 0),
  ('Reverse lunge', 5, 20, 0), ('Reverse lunge', 5, 20, 0), ('Reverse lunge', 5, 20, 0), ('Reverse lunge', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Bulgarian split squat', 1, 12, 0), ('Bulgarian split squat', 1, 12, 0),
  ('Bulgarian split squat', 2, 12, 0), ('Bulgarian split squat', 2, 12, 0), ('Bulgarian split squat', 2, 12, 0),
  ('Bulgarian split squat', 3, 12, 0), ('Bulgarian split squat', 3, 10, 0), ('Bulgarian split squat', 3, 10, 0),
  ('Bulgarian split squat', 4, 12, 0), ('Bulgarian split squat', 4, 10, 0), ('Bulgarian split squat', 4, 10, 0), ('Bulgarian split squat', 4, 8, 0),
  ('Bulgarian split squat', 5, 12, 0), ('Bulgarian split squat', 5, 10, 0), ('Bulgarian split squat', 5, 10, 0), ('Bulgarian split squat', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Step-up', 1, 8, 0), ('Step-up', 1, 8, 0),
  ('Step-up', 2, 10, 0), ('Step-up', 2, 10, 0), ('Step-up', 2, 10, 0),
  ('Step-up', 3, 12, 0), ('Step-up', 3, 12, 0), ('Step-up', 3, 12, 0),
  ('Step-up', 4, 15, 0), ('Step-up', 4, 15, 0), ('Step-up', 4, 15, 0),
  ('Step-up', 5, 20, 0), ('Step-up', 5, 20, 0), ('Step-up', 5, 20, 0), ('Step-up', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Glute bridge', 1, 12, 0), ('Glute bridge', 1, 12, 0),
  ('Glute bridge', 2, 15, 0), ('Glute bridge', 2, 15, 0),
  ('Glute bridge', 3, 15, 0), ('Glute bridge', 3, 15, 0), ('Glute bridge', 3, 15, 0),
  ('Glute bridge', 4, 20, 0), ('Glute bridge', 4, 20, 0), ('Glute bridge', 4, 20, 0),
  ('Glute bridge', 5, 25, 0), ('Glute bridge', 5, 25, 0), ('Glute bridge', 5, 25, 0), ('Glute bridge', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Barbell hip thrust', 1, 12, 0), ('Barbell hip thrust', 1, 12, 0),
  ('Barbell hip thrust', 2, 12, 0), ('Barbell hip thrust', 2, 12, 0), ('Barbell hip thrust', 2, 12, 0),
  ('Barbell hip thrust', 3, 12, 0), ('Barbell hip thrust', 3, 10, 0), ('Barbell hip thrust', 3, 10, 0),
  ('Barbell hip thrust', 4, 12, 0), ('Barbell hip thrust', 4, 10, 0), ('Barbell hip thrust', 4, 10, 0), ('Barbell hip thrust', 4, 8, 0),
  ('Barbell hip thrust', 5, 12, 0), ('Barbell hip thrust', 5, 10, 0), ('Barbell hip thrust', 5, 10, 0), ('Barbell hip thrust', 5, 8, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Sumo squat', 1, 12, 0), ('Sumo squat', 1, 12, 0),
  ('Sumo squat', 2, 12, 0), ('Sumo squat', 2, 12, 0), ('Sumo squat', 2, 12, 0),
  ('Sumo squat', 3, 12, 0), ('Sumo squat', 3, 10, 0), ('Sumo squat', 3, 10, 0),
  ('Sumo squat', 4, 12, 0), ('Sumo squat', 4, 10, 0), ('Sumo squat', 4, 10, 0),
  ('Sumo squat', 5, 12, 0), ('Sumo squat', 5, 10, 0), ('Sumo squat', 5, 10, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Side-lying leg raise', 1, 12, 0), ('Side-lying leg raise', 1, 12, 0),
  ('Side-lying leg raise', 2, 15, 0), ('Side-lying leg raise', 2, 15, 0),
  ('Side-lying leg raise', 3, 15, 0), ('Side-lying leg raise', 3, 15, 0), ('Side-lying leg raise', 3, 15, 0),
  ('Side-lying leg raise', 4, 20, 0), ('Side-lying leg raise', 4, 20, 0), ('Side-lying leg raise', 4, 20, 0),
  ('Side-lying leg raise', 5, 25, 0), ('Side-lying leg raise', 5, 25, 0), ('Side-lying leg raise', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Band lateral walk', 1, 12, 0), ('Band lateral walk', 1, 12, 0),
  ('Band lateral walk', 2, 15, 0), ('Band lateral walk', 2, 15, 0),
  ('Band lateral walk', 3, 15, 0), ('Band lateral walk', 3, 15, 0), ('Band lateral walk', 3, 15, 0),
  ('Band lateral walk', 4, 20, 0), ('Band lateral walk', 4, 20, 0), ('Band lateral walk', 4, 20, 0),
  ('Band lateral walk', 5, 25, 0), ('Band lateral walk', 5, 25, 0), ('Band lateral walk', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Standing calf raise', 1, 12, 0), ('Standing calf raise', 1, 12, 0),
  ('Standing calf raise', 2, 15, 0), ('Standing calf raise', 2, 15, 0),
  ('Standing calf raise', 3, 15, 0), ('Standing calf raise', 3, 15, 0), ('Standing calf raise', 3, 15, 0),
  ('Standing calf raise', 4, 20, 0), ('Standing calf raise', 4, 20, 0), ('Standing calf raise', 4, 20, 0),
  ('Standing calf raise', 5, 25, 0), ('Standing calf raise', 5, 25, 0), ('Standing calf raise', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Seated calf raise', 1, 12, 0), ('Seated calf raise', 1, 12, 0),
  ('Seated calf raise', 2, 15, 0), ('Seated calf raise', 2, 15, 0),
  ('Seated calf raise', 3, 15, 0), ('Seated calf raise', 3, 15, 0), ('Seated calf raise', 3, 15, 0),
  ('Seated calf raise', 4, 20, 0), ('Seated calf raise', 4, 20, 0), ('Seated calf raise', 4, 20, 0),
  ('Seated calf raise', 5, 25, 0), ('Seated calf raise', 5, 25, 0), ('Seated calf raise', 5, 25, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Kettlebell swing', 1, 10, 0), ('Kettlebell swing', 1, 10, 0),
  ('Kettlebell swing', 2, 12, 0), ('Kettlebell swing', 2, 12, 0), ('Kettlebell swing', 2, 12, 0),
  ('Kettlebell swing', 3, 15, 0), ('Kettlebell swing', 3, 15, 0), ('Kettlebell swing', 3, 15, 0),
  ('Kettlebell swing', 4, 20, 0), ('Kettlebell swing', 4, 20, 0), ('Kettlebell swing', 4, 20, 0),
  ('Kettlebell swing', 5, 20, 0), ('Kettlebell swing', 5, 20, 0), ('Kettlebell swing', 5, 20, 0), ('Kettlebell swing', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Box jump', 1, 5, 0), ('Box jump', 1, 5, 0),
  ('Box jump', 2, 5, 0), ('Box jump', 2, 5, 0), ('Box jump', 2, 5, 0),
  ('Box jump', 3, 6, 0), ('Box jump', 3, 6, 0), ('Box jump', 3, 6, 0),
  ('Box jump', 4, 6, 0), ('Box jump', 4, 6, 0), ('Box jump', 4, 6, 0), ('Box jump', 4, 6, 0),
  ('Box jump', 5, 8, 0), ('Box jump', 5, 8, 0), ('Box jump', 5, 6, 0), ('Box jump', 5, 6, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Squat jump', 1, 5, 0), ('Squat jump', 1, 5, 0),
  ('Squat jump', 2, 5, 0), ('Squat jump', 2, 5, 0), ('Squat jump', 2, 5, 0),
  ('Squat jump', 3, 6, 0), ('Squat jump', 3, 6, 0), ('Squat jump', 3, 6, 0),
  ('Squat jump', 4, 6, 0), ('Squat jump', 4, 6, 0), ('Squat jump', 4, 6, 0), ('Squat jump', 4, 6, 0),
  ('Squat jump', 5, 8, 0), ('Squat jump', 5, 8, 0), ('Squat jump', 5, 6, 0), ('Squat jump', 5, 6, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Lateral bound', 1, 5, 0), ('Lateral bound', 1, 5, 0),
  ('Lateral bound', 2, 5, 0), ('Lateral bound', 2, 5, 0), ('Lateral bound', 2, 5, 0),
  ('Lateral bound', 3, 6, 0), ('Lateral bound', 3, 6, 0), ('Lateral bound', 3, 6, 0),
  ('Lateral bound', 4, 6, 0), ('Lateral bound', 4, 6, 0), ('Lateral bound', 4, 6, 0), ('Lateral bound', 4, 6, 0),
  ('Lateral bound', 5, 8, 0), ('Lateral bound', 5, 8, 0), ('Lateral bound', 5, 6, 0), ('Lateral bound', 5, 6, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Wall sit', 1, 20, 0), ('Wall sit', 1, 20, 0),
  ('Wall sit', 2, 30, 0), ('Wall sit', 2, 30, 0), ('Wall sit', 2, 30, 0),
  ('Wall sit', 3, 45, 0), ('Wall sit', 3, 45, 0), ('Wall sit', 3, 45, 0),
  ('Wall sit', 4, 60, 0), ('Wall sit', 4, 60, 0), ('Wall sit', 4, 60, 0),
  ('Wall sit', 5, 60, 0), ('Wall sit', 5, 60, 0), ('Wall sit', 5, 60, 0), ('Wall sit', 5, 60, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Brisk walking', 1, 20, 0),
  ('Brisk walking', 2, 25, 0),
  ('Brisk walking', 3, 30, 0),
  ('Brisk walking', 4, 40, 0),
  ('Brisk walking', 5, 45, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Running', 1, 10, 0),
  ('Running', 2, 15, 0),
  ('Running', 3, 20, 0),
  ('Running', 4, 30, 0),
  ('Running', 5, 40, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Treadmill walking', 1, 20, 0),
  ('Treadmill walking', 2, 25, 0),
  ('Treadmill walking', 3, 30, 0),
  ('Treadmill walking', 4, 40, 0),
  ('Treadmill walking', 5, 45, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Stationary cycling', 1, 10, 0),
  ('Stationary cycling', 2, 15, 0),
  ('Stationary cycling', 3, 20, 0),
  ('Stationary cycling', 4, 25, 0),
  ('Stationary cycling', 5, 30, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Outdoor cycling', 1, 15, 0),
  ('Outdoor cycling', 2, 20, 0),
  ('Outdoor cycling', 3, 30, 0),
  ('Outdoor cycling', 4, 45, 0),
  ('Outdoor cycling', 5, 60, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Indoor rowing', 1, 10, 0),
  ('Indoor rowing', 2, 15, 0),
  ('Indoor rowing', 3, 20, 0),
  ('Indoor rowing', 4, 25, 0),
  ('Indoor rowing', 5, 30, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Elliptical trainer', 1, 10, 0),
  ('Elliptical trainer', 2, 15, 0),
  ('Elliptical trainer', 3, 20, 0),
  ('Elliptical trainer', 4, 25, 0),
  ('Elliptical trainer', 5, 30, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Stair climber', 1, 10, 0),
  ('Stair climber', 2, 15, 0),
  ('Stair climber', 3, 20, 0),
  ('Stair climber', 4, 25, 0),
  ('Stair climber', 5, 30, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Lap swimming', 1, 10, 0),
  ('Lap swimming', 2, 15, 0),
  ('Lap swimming', 3, 20, 0),
  ('Lap swimming', 4, 30, 0),
  ('Lap swimming', 5, 40, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Jump rope', 1, 4, 0),
  ('Jump rope', 2, 6, 0),
  ('Jump rope', 3, 8, 0),
  ('Jump rope', 4, 10, 0),
  ('Jump rope', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Sprint intervals', 1, 8, 0),
  ('Sprint intervals', 2, 10, 0),
  ('Sprint intervals', 3, 12, 0),
  ('Sprint intervals', 4, 15, 0),
  ('Sprint intervals', 5, 20, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Shuttle run', 1, 4, 0),
  ('Shuttle run', 2, 6, 0),
  ('Shuttle run', 3, 8, 0),
  ('Shuttle run', 4, 10, 0),
  ('Shuttle run', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Burpee', 1, 4, 0),
  ('Burpee', 2, 6, 0),
  ('Burpee', 3, 8, 0),
  ('Burpee', 4, 10, 0),
  ('Burpee', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Jumping jacks', 1, 4, 0),
  ('Jumping jacks', 2, 6, 0),
  ('Jumping jacks', 3, 8, 0),
  ('Jumping jacks', 4, 10, 0),
  ('Jumping jacks', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Mountain climbers', 1, 4, 0),
  ('Mountain climbers', 2, 6, 0),
  ('Mountain climbers', 3, 8, 0),
  ('Mountain climbers', 4, 10, 0),
  ('Mountain climbers', 5, 12, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Balance practice', 1, 5, 0),
  ('Balance practice', 2, 5, 0),
  ('Balance practice', 3, 8, 0),
  ('Balance practice', 4, 10, 0),
  ('Balance practice', 5, 10, 0);
INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) VALUES
  ('Joint mobility', 1, 5, 0),
  ('Joint mobility', 2, 5, 0),
  ('Joint mobility', 3, 8, 0),
  ('Joint mobility', 4, 10, 0),
  ('Joint mobility', 5, 10, 0);

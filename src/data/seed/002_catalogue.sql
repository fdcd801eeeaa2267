-- The reference rows every installation starts with: the five expertise
-- levels, the specific muscles of all seven groups, body positions, equipment
-- and the sport sites of the SportSites menu.
INSERT INTO [levels] ([Level], [Description]) VALUES
  (1, 'Beginner: new to weight training'),
  (2, 'Novice: training regularly for less than a year'),
  (3, 'Intermediate: one to three years of steady training'),
  (4, 'Advanced: more than three years of steady training'),
  (5, 'Expert: competitive athlete or coach');

INSERT INTO [muscles] ([Muscle], [MuscleGroup]) VALUES
  ('Front deltoid', 'shoulders'),
  ('Side deltoid', 'shoulders'),
  ('Rear deltoid', 'shoulders'),
  ('Rotator cuff', 'shoulders'),
  ('Latissimus dorsi', 'back'),
  ('Trapezius', 'back'),
  ('Rhomboids', 'back'),
  ('Lower back', 'back'),
  ('Upper chest', 'chest'),
  ('Middle chest', 'chest'),
  ('Lower chest', 'chest'),
  ('Biceps', 'arms'),
  ('Triceps', 'arms'),
  ('Forearms', 'arms'),
  ('Upper abdominals', 'abdominals'),
  ('Lower abdominals', 'abdominals'),
  ('Obliques', 'abdominals'),
  ('Quadriceps', 'legs'),
  ('Hamstrings', 'legs'),
  ('Glutes', 'legs'),
  ('Calves', 'legs'),
  ('Inner thigh', 'legs'),
  ('Heart and lungs', 'general'),
  ('Whole body', 'general');

INSERT INTO [position] ([Position]) VALUES
  ('standing'), ('seated'), ('lying'), ('incline'), ('decline'), ('bent over'), ('kneeling'),
  ('hanging');

INSERT INTO [equipment] ([Description], [Type]) VALUES
  ('barbell', 1), ('dumbbell', 2), ('machine', 3), ('cable', 4), ('body weight', 5),
  ('bench', 6), ('kettlebell', 7), ('resistance band', 8), ('cardio machine', 9), ('none', 10);

INSERT INTO [sportSites] ([MenuName], [URL], [Description]) VALUES
  ('NFL', 'https://www.nfl.com/', 'Professional football: news, scores and teams'),
  ('NBA', 'https://www.nba.com/', 'Professional basketball: news, scores and teams'),
  ('Total baseball', 'https://www.baseball-reference.com/', 'Baseball statistics and history'),
  ('Sports World', 'https://www.espn.com/', 'Sports news and scores from every league'),
  ('World Wellness on the Web', 'https://www.who.int/health-topics/physical-activity',
   'Physical activity and health from the World Health Organization'),
  ('Health Promotion on the Internet', 'https://odphp.health.gov/',
   'Guidelines for physical activity and nutrition'),
  ('National Bodybuilding and Fitness', 'https://npcnewsonline.com/',
   'Amateur bodybuilding and fitness contests'),
  ('American Bodybuilding', 'https://www.ifbbpro.com/', 'Professional bodybuilding league'),
  ('SI online', 'https://www.si.com/', 'Sports Illustrated'),
  ('NBC Sports', 'https://www.nbcsports.com/', 'Sports news, scores and video');

INSERT INTO [tips] ([Tip]) VALUES
  ('Warm up for five to ten minutes before you lift: a light set of each exercise prepares the muscles and joints.'),
  ('Log every workout. A record of what you lifted last time tells you what to lift today.'),
  ('Rest a muscle group for at least 48 hours after working it hard.'),
  ('Breathe out as you lift the weight and in as you lower it; never hold your breath.'),
  ('Add weight in small steps once you can complete every set with good form.');

-- The directors who sign the payroll sheets of an establishment, with their functions and the date.
CREATE TABLE afp (
  afpcod  INTEGER DEFAULT 0 NOT NULL,
  afpas1  VARCHAR(50) DEFAULT '',
  afpfu1  VARCHAR(40) DEFAULT '',
  afpas2  VARCHAR(50) DEFAULT '',
  afpfu2  VARCHAR(40) DEFAULT '',
  afpas3  VARCHAR(50) DEFAULT '',
  afpfu3  VARCHAR(40) DEFAULT '',
  afpas4  VARCHAR(50) DEFAULT '',
  afpfu4  VARCHAR(40) DEFAULT '',
  afpdta  DATE,
  CONSTRAINT pk_afp PRIMARY KEY (afpcod)
);

-- The post-assembled reports: the users' own statements, by name.
CREATE TABLE rpm (
  rpmcod  INTEGER NOT NULL,
  rpmnom  VARCHAR(30) NOT NULL,
  rpmsql  BLOB SUB_TYPE TEXT,
  CONSTRAINT pk_rpm PRIMARY KEY (rpmcod)
);
